# Solution of "Beaver dam": step action slot (action 0-7 skill, 8 nuke)
# source a91482cd80767da1
# won at step 2151 with 115 seconds left; ends at step 2240 with 110 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
251 3 1
310 4 0
659 4 0
952 2 1
