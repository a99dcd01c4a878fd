# Solution of "Ice fall cave": step action slot (action 0-7 skill, 8 nuke)
# source 33d83f9420e5ed5b
# won at step 3184 with 234 seconds left; ends at step 3960 with 189 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
139 7 0
542 3 0
1205 5 3
1445 7 3
2076 4 3
3592 8 0
