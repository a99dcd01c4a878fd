# Solution of "The icefall stairs": step action slot (action 0-7 skill, 8 nuke)
# source cfdbe4e5bee4fc4d
# won at step 6195 with 297 seconds left; ends at step 6348 with 288 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
267 3 1
559 7 0
1116 7 0
1473 7 0
2275 4 0
2742 4 0
3011 4 0
3208 2 1
