# Solution of "Gour pools": step action slot (action 0-7 skill, 8 nuke)
# source b33595f54aafe757
# won at step 3200 with 173 seconds left; ends at step 3235 with 171 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
317 4 0
639 4 0
1121 6 0
1718 7 0
1780 7 1
