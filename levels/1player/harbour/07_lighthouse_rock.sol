# Solution of "Lighthouse rock": step action slot (action 0-7 skill, 8 nuke)
# source 5b4e3dc2112faa7a
# won at step 1397 with 99 seconds left; ends at step 1789 with 76 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
135 4 0
267 4 1
925 4 2
