# Solution of "Riptide": step action slot (action 0-7 skill, 8 nuke)
# source 51466b353d26e55f
# won at step 2876 with 132 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
317 4 0
736 7 0
902 4 0
1422 6 0
1491 7 1
