# Solution of "Last Gate": step action slot (action 0-7 skill, 8 nuke)
# source 72a32b21182970e1
# won at step 755 with 77 seconds left
50 3 0
141 5 1
201 5 1
326 7 1
1007 8 0
