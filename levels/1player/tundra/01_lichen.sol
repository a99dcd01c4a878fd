# Solution of "Lichen": step action slot (action 0-7 skill, 8 nuke)
# source c16378beadb24044
# won at step 3101 with 179 seconds left; ends at step 3127 with 178 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
247 4 0
679 7 0
958 6 0
1995 2 1
2355 5 0
