# Solution of "Green steel": step action slot (action 0-7 skill, 8 nuke)
# source 274d899d707dceb1
# won at step 1800 with 136 seconds left; ends at step 1888 with 131 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
573 7 0
992 7 0
