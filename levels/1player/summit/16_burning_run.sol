# Solution of "Burning Run": step action slot (action 0-7 skill, 8 nuke)
# source c17330a57cf09b40
# won at step 1182 with 52 seconds left
37 1 0
52 1 1
67 1 2
82 1 3
97 1 4
112 1 5
127 1 6
142 1 7
157 1 8
172 1 9
187 1 10
202 1 11
217 1 12
232 1 13
247 1 14
262 1 15
277 1 16
292 1 17
305 5 0
307 1 18
322 1 19
337 1 20
352 1 21
418 5 0
515 4 0
