# Solution of "Switchback": step action slot (action 0-7 skill, 8 nuke)
# source 7ea276b8b3e37431
# won at step 3871 with 254 seconds left; ends at step 4114 with 240 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
138 7 0
644 6 0
1176 7 0
1638 5 0
1975 4 0
3265 4 1
5896 8 0
