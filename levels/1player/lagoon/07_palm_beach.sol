# Solution of "Palm beach": step action slot (action 0-7 skill, 8 nuke)
# source 4baa935e353c4477
# won at step 2896 with 131 seconds left; ends at step 2931 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
412 4 0
867 4 0
1418 7 0
1478 7 1
