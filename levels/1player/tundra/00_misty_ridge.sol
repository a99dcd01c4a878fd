# Solution of "Misty Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 27163d37ef322673
# won at step 1646 with 85 seconds left
50 3 0
156 5 1
270 2 1
479 5 2
545 4 2
1898 8 0
