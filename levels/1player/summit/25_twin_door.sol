# Solution of "Twin Door": step action slot (action 0-7 skill, 8 nuke)
# source cb46deb9273fde13
# won at step 2833 with 135 seconds left
37 1 0
56 1 1
75 1 2
94 1 3
113 1 4
132 1 5
151 1 6
170 1 7
189 1 8
208 1 9
227 1 10
246 1 11
249 4 0
265 1 12
284 1 13
303 1 14
322 1 15
341 1 16
360 1 17
379 1 18
398 1 19
475 4 0
753 2 0
1552 2 1
