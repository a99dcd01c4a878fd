# Solution of "Burrow down": step action slot (action 0-7 skill, 8 nuke)
# source 222eb46270dc22a5
# won at step 1989 with 125 seconds left; ends at step 2053 with 121 seconds left; narrowest action window 64 steps; trials won 20 and 20 of 20
518 7 0
1057 6 0
