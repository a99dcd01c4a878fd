# Solution of "Last Gate": step action slot (action 0-7 skill, 8 nuke)
# source 9421587cdffa73cc
# won at step 696 with 81 seconds left
50 3 0
147 7 1
309 5 1
352 5 1
949 8 0
