# Solution of "Last Way": step action slot (action 0-7 skill, 8 nuke)
# source 6d5d86b7deeb6f6f
# won at step 793 with 75 seconds left
177 5 0
289 7 0
