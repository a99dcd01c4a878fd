# Solution of "Talus slope": step action slot (action 0-7 skill, 8 nuke)
# source f6a4a88c95990370
# won at step 2519 with 153 seconds left; ends at step 2547 with 152 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
379 7 0
779 4 0
1897 2 1
