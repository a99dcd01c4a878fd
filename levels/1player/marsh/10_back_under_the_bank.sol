# Solution of "Back under the bank": step action slot (action 0-7 skill, 8 nuke)
# source 84eee2570e8e20ce
# won at step 3325 with 166 seconds left; ends at step 3509 with 155 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
928 7 0
1289 4 0
1774 5 0
