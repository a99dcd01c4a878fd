# Solution of "Short cut": step action slot (action 0-7 skill, 8 nuke)
# source 1135ea64845d0efd
# won at step 1873 with 131 seconds left; ends at step 1967 with 126 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
622 5 0
1242 7 0
