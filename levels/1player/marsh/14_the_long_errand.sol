# Solution of "The long errand": step action slot (action 0-7 skill, 8 nuke)
# source 6473cd21542a4716
# won at step 2267 with 108 seconds left; ends at step 2409 with 100 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
75 0 0
407 4 0
919 5 0
1103 7 1
