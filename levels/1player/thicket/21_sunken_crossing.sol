# Solution of "Sunken Crossing": step action slot (action 0-7 skill, 8 nuke)
# source beb63c1eaab57bbb
# won at step 511 with 92 seconds left
46 0 0
76 0 1
106 0 2
136 0 3
166 0 4
196 0 5
200 5 0
226 0 6
256 0 7
286 0 8
316 0 9
346 0 10
376 0 11
