# Solution of "Bashers go through": step action slot (action 0-7 skill, 8 nuke)
# source 757a5aacb078e65c
# won at step 2458 with 157 seconds left; ends at step 2594 with 149 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
719 5 0
