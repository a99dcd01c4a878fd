# Solution of "Jetty": step action slot (action 0-7 skill, 8 nuke)
# source cfd3c991755767cb
# won at step 2662 with 145 seconds left; ends at step 2697 with 143 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
388 4 0
864 4 0
1160 4 0
1246 7 1
