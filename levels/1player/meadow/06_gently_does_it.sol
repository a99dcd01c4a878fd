# Solution of "Gently does it": step action slot (action 0-7 skill, 8 nuke)
# source 8344db25000c0803
# won at step 383 with 39 seconds left
37 1 0
75 1 1
113 1 2
151 1 3
189 1 4
