# Solution of "Crooked Run": step action slot (action 0-7 skill, 8 nuke)
# source 144d8ac90fd674e4
# won at step 635 with 144 seconds left
156 4 0
