# Solution of "Turn and dig": step action slot (action 0-7 skill, 8 nuke)
# source 89bea1d9cb4dc832
# won at step 497 with 152 seconds left
48 3 0
175 7 1
825 8 0
