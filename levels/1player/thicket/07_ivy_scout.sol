# Solution of "Ivy scout": step action slot (action 0-7 skill, 8 nuke)
# source 35f6f3ebc9b61b03
# won at step 2732 with 201 seconds left; ends at step 3502 with 156 seconds left; narrowest action window 37 steps; trials won 20 and 20 of 20
71 0 0
660 5 0
1855 5 1
3200 8 0
