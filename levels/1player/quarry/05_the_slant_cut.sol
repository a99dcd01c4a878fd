# Solution of "The slant cut": step action slot (action 0-7 skill, 8 nuke)
# source 637f4c37184385b4
# won at step 1483 with 214 seconds left; ends at step 2303 with 166 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
175 6 0
880 4 0
1977 8 0
