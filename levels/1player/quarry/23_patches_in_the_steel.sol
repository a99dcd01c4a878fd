# Solution of "Patches in the steel": step action slot (action 0-7 skill, 8 nuke)
# source 75d030a940ee5811
# won at step 4056 with 243 seconds left; ends at step 4517 with 216 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
186 7 0
1356 7 0
2256 4 0
2612 5 0
