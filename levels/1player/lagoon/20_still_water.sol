# Solution of "Still water": step action slot (action 0-7 skill, 8 nuke)
# source 493dc740f229d181
# won at step 3162 with 176 seconds left; ends at step 3189 with 174 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
312 4 0
667 4 0
1114 6 0
1174 2 1
2391 2 2
