# Solution of "Forgotten Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 15003bfbdb8a0799
# won at step 2169 with 174 seconds left
41 0 0
202 4 0
504 4 0
695 5 1
756 4 0
1023 4 0
