# Solution of "Lake under the roof": step action slot (action 0-7 skill, 8 nuke)
# source 27f25b04742f76b5
# won at step 5755 with 383 seconds left; ends at step 5908 with 374 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
138 3 1
534 4 0
1114 7 0
2197 4 0
2654 5 0
2746 2 1
