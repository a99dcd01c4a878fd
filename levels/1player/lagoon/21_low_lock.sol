# Solution of "Low Lock": step action slot (action 0-7 skill, 8 nuke)
# source bbd6d0b7091ce722
# won at step 1264 with 47 seconds left
50 3 0
141 5 1
242 4 1
527 7 1
694 6 1
1544 8 0
