# Solution of "Crooked Spur": step action slot (action 0-7 skill, 8 nuke)
# source ba24ef1dc1725627
# won at step 961 with 65 seconds left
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
265 1 12
284 1 13
303 1 14
322 1 15
324 4 0
341 1 16
546 5 0
606 5 0
