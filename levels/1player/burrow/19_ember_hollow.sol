# Solution of "Ember hollow": step action slot (action 0-7 skill, 8 nuke)
# source fc29d9cefea49a2e
# won at step 2490 with 155 seconds left; ends at step 2536 with 152 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
483 4 0
1080 4 0
1144 7 1
