# Solution of "Under the trap": step action slot (action 0-7 skill, 8 nuke)
# source c7cab30e056dd2b6
# won at step 823 with 193 seconds left
76 0 0
205 4 0
423 5 1
495 7 0
