# Solution of "Builders go up": step action slot (action 0-7 skill, 8 nuke)
# source b5c53c9b4a324458
# won at step 1537 with 91 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
715 4 0
2639 8 0
