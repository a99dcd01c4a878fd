# Solution of "Wild Hollow": step action slot (action 0-7 skill, 8 nuke)
# source df94380d740e1b1b
# won at step 995 with 63 seconds left
43 0 0
55 0 1
67 0 2
79 0 3
91 0 4
103 0 5
115 0 6
127 0 7
139 0 8
151 0 9
163 0 10
175 0 11
187 0 12
199 0 13
202 7 0
211 0 14
223 0 15
235 0 16
247 0 17
259 0 18
271 0 19
283 0 20
387 6 0
710 5 0
