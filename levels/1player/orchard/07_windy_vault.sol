# Solution of "Windy Vault": step action slot (action 0-7 skill, 8 nuke)
# source 2537d1d3bd3c53f6
# won at step 1152 with 114 seconds left
43 0 0
241 4 0
538 4 0
709 5 1
