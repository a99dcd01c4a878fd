# Solution of "Last Lock": step action slot (action 0-7 skill, 8 nuke)
# source 12fca8753628a343
# won at step 891 with 129 seconds left
43 0 0
71 0 1
101 0 2
129 0 3
159 0 4
187 0 5
217 0 6
232 6 0
245 0 7
275 0 8
303 0 9
333 0 10
564 5 0
