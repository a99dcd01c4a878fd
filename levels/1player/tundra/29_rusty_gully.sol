# Solution of "Rusty Gully": step action slot (action 0-7 skill, 8 nuke)
# source cd56a9468b08d909
# won at step 1273 with 107 seconds left
128 6 0
598 7 0
735 5 0
790 5 0
837 5 0
