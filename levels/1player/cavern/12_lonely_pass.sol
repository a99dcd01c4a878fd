# Solution of "Lonely Pass": step action slot (action 0-7 skill, 8 nuke)
# source 30f4990672fd62ed
# won at step 1999 with 64 seconds left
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
250 2 0
262 1 15
277 1 16
292 1 17
307 1 18
322 1 19
337 1 20
846 4 1
1098 4 1
