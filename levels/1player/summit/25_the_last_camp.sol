# Solution of "The last camp": step action slot (action 0-7 skill, 8 nuke)
# source aaf36b1b1243a3cf
# won at step 3632 with 208 seconds left; ends at step 3728 with 202 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
347 3 1
483 7 0
688 4 0
975 4 0
1238 4 0
1501 4 0
1764 4 0
2068 6 0
2268 2 1
