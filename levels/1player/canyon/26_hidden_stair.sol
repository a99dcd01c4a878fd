# Solution of "Hidden Stair": step action slot (action 0-7 skill, 8 nuke)
# source 1919c0a2b91d0901
# won at step 1087 with 118 seconds left
56 7 0
269 5 0
380 6 0
