# Solution of "Low Basin": step action slot (action 0-7 skill, 8 nuke)
# source 39af0026c587e761
# won at step 856 with 131 seconds left
47 3 0
179 7 1
374 7 1
509 5 1
553 5 1
1127 8 0
