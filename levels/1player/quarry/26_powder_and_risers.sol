# Solution of "Powder and risers": step action slot (action 0-7 skill, 8 nuke)
# source cf2689cc480eea6c
# won at step 2700 with 323 seconds left; ends at step 4305 with 228 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
700 2 0
855 2 1
1816 4 3
1979 3 2
2068 4 3
3937 8 0
