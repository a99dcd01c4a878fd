# Solution of "Steel-backed": step action slot (action 0-7 skill, 8 nuke)
# source 0751f4908cc4c39d
# won at step 2512 with 154 seconds left; ends at step 2696 with 143 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
467 5 0
1097 6 0
2036 7 0
