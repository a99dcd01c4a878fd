# Solution of "Steep Pass": step action slot (action 0-7 skill, 8 nuke)
# source 8a80765fadbf94e3
# won at step 1070 with 59 seconds left
37 2 0
436 7 1
608 4 1
