# Solution of "Steep Rim": step action slot (action 0-7 skill, 8 nuke)
# source 955af0c923296150
# won at step 1350 with 102 seconds left
62 2 0
443 5 1
556 7 1
739 6 1
1162 5 1
