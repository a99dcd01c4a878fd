# Solution of "Ice cave": step action slot (action 0-7 skill, 8 nuke)
# source 7dfa3859aa453cc6
# won at step 2351 with 103 seconds left; ends at step 2380 with 102 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
388 6 0
1394 2 1
1925 7 0
