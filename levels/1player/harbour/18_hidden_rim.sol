# Solution of "Hidden Rim": step action slot (action 0-7 skill, 8 nuke)
# source 4e328096244e8f4f
# won at step 721 with 79 seconds left
50 3 0
240 7 1
1043 8 0
