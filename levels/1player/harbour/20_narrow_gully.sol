# Solution of "Narrow Gully": step action slot (action 0-7 skill, 8 nuke)
# source 7d12621a06976b9f
# won at step 557 with 149 seconds left
119 5 0
184 5 0
