# Solution of "Tree roots": step action slot (action 0-7 skill, 8 nuke)
# source b21365bcc219cb26
# won at step 1776 with 137 seconds left; ends at step 1904 with 130 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
504 7 0
1027 5 0
