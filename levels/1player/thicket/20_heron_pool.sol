# Solution of "Heron pool": step action slot (action 0-7 skill, 8 nuke)
# source 1439d59fc540a3ce
# won at step 1948 with 187 seconds left; ends at step 3006 with 125 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
472 3 1
528 4 0
757 5 0
817 2 1
1637 7 2
2746 8 0
