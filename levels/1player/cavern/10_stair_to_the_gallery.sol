# Solution of "Stair to the gallery": step action slot (action 0-7 skill, 8 nuke)
# source 0cd7f45e19e42849
# won at step 2996 with 185 seconds left; ends at step 3255 with 170 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
126 4 0
718 4 1
1717 4 2
