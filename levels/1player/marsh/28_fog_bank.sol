# Solution of "Fog bank": step action slot (action 0-7 skill, 8 nuke)
# source 7033654aac6c77ab
# won at step 3531 with 154 seconds left; ends at step 3565 with 152 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
105 3 1
361 7 0
672 4 0
732 2 1
1716 2 2
2102 6 0
