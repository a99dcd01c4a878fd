# Solution of "Narrow Steps": step action slot (action 0-7 skill, 8 nuke)
# source 6569853fc2e3834f
# won at step 556 with 89 seconds left
48 3 0
136 5 1
194 5 1
860 8 0
