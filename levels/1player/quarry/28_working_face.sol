# Solution of "Working face": step action slot (action 0-7 skill, 8 nuke)
# source cda041181050abb4
# won at step 2785 with 138 seconds left; ends at step 2885 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
272 4 0
669 6 0
1327 7 0
1639 5 0
