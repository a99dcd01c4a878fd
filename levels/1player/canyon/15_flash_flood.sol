# Solution of "Flash flood": step action slot (action 0-7 skill, 8 nuke)
# source 15c4a325e156a9b2
# won at step 2089 with 239 seconds left; ends at step 2189 with 233 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
290 3 1
325 4 0
751 4 0
949 2 1
