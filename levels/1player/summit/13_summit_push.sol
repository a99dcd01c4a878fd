# Solution of "Summit push": step action slot (action 0-7 skill, 8 nuke)
# source 887a3bbfad6072f8
# won at step 2669 with 145 seconds left; ends at step 2798 with 137 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
250 4 0
587 4 0
1074 7 0
1479 2 1
1838 5 0
