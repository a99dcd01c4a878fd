# Solution of "Slate steps": step action slot (action 0-7 skill, 8 nuke)
# source d3a9c7d43231d0a5
# won at step 2487 with 155 seconds left; ends at step 2578 with 150 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
267 4 0
634 4 0
1127 6 0
1593 4 0
