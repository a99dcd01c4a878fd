# Solution of "Staircase": step action slot (action 0-7 skill, 8 nuke)
# source 3daae54db92ca4cf
# won at step 996 with 123 seconds left
165 4 0
429 4 0
