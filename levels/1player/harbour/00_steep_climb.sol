# Solution of "Steep Climb": step action slot (action 0-7 skill, 8 nuke)
# source 40e5826ed3a02dae
# won at step 516 with 151 seconds left
47 3 0
136 6 1
870 8 0
