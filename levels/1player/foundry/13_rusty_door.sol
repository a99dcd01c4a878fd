# Solution of "Rusty Door": step action slot (action 0-7 skill, 8 nuke)
# source 41df6afb4e3f1502
# won at step 1319 with 104 seconds left
151 2 0
362 6 1
798 6 1
