# Solution of "Narrow Stair": step action slot (action 0-7 skill, 8 nuke)
# source 290213179d5d7748
# won at step 1212 with 110 seconds left
210 7 0
423 7 0
644 4 0
