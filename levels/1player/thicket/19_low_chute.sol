# Solution of "Low Chute": step action slot (action 0-7 skill, 8 nuke)
# source 7bca3692e0b7f904
# won at step 1099 with 117 seconds left
238 7 0
461 6 0
819 4 0
