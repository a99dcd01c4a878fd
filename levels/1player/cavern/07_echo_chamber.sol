# Solution of "Echo chamber": step action slot (action 0-7 skill, 8 nuke)
# source eaf218aee261f330
# won at step 3218 with 172 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
412 4 0
942 6 0
1649 7 0
1709 7 1
