# Solution of "Down the bank": step action slot (action 0-7 skill, 8 nuke)
# source c640efa5e97975ca
# won at step 2271 with 108 seconds left; ends at step 2365 with 102 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
238 6 0
