# Solution of "Sluice gate": step action slot (action 0-7 skill, 8 nuke)
# source 8f42d945934626f2
# won at step 3752 with 201 seconds left; ends at step 3809 with 198 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
305 0 0
1194 5 0
1749 7 1
2916 4 2
4314 8 0
