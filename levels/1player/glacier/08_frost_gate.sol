# Solution of "Frost gate": step action slot (action 0-7 skill, 8 nuke)
# source 63b2adc0a500eb8e
# won at step 4016 with 185 seconds left; ends at step 4042 with 184 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
341 6 0
1017 4 0
2168 2 1
