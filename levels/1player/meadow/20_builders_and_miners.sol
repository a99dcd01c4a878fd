# Solution of "Builders and miners": step action slot (action 0-7 skill, 8 nuke)
# source 58cd77fce07d657c
# won at step 2755 with 140 seconds left; ends at step 2827 with 135 seconds left; narrowest action window 15 steps; trials won 20 and 19 of 20
447 4 0
1031 6 0
