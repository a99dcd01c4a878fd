# Solution of "Blow the crust": step action slot (action 0-7 skill, 8 nuke)
# source 14df09b49024859a
# won at step 2760 with 139 seconds left; ends at step 2889 with 132 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
145 2 0
693 5 1
