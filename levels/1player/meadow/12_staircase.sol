# Solution of "Staircase": step action slot (action 0-7 skill, 8 nuke)
# source 3d87a8d2e9ed159e
# won at step 782 with 196 seconds left
120 4 0
351 4 0
