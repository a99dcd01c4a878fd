# Solution of "Last Ledge": step action slot (action 0-7 skill, 8 nuke)
# source b24ebfecd83f8814
# won at step 912 with 68 seconds left
49 3 0
211 5 1
314 5 1
427 7 1
1221 8 0
