# Solution of "Bat roost": step action slot (action 0-7 skill, 8 nuke)
# source cffe5774aa922970
# won at step 3212 with 173 seconds left; ends at step 3237 with 171 seconds left; narrowest action window 32 steps; trials won 19 and 20 of 20
107 3 1
312 7 0
678 6 0
733 2 1
1698 2 2
2013 6 0
