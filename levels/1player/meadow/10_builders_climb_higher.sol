# Solution of "Builders climb higher": step action slot (action 0-7 skill, 8 nuke)
# source 222445fe671b610b
# won at step 2852 with 134 seconds left; ends at step 2942 with 129 seconds left; narrowest action window 14 steps; trials won 20 and 19 of 20
500 4 0
951 4 0
