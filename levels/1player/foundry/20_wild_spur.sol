# Solution of "Wild Spur": step action slot (action 0-7 skill, 8 nuke)
# source 21305ebccc13e2fe
# won at step 1080 with 58 seconds left
43 0 0
59 0 1
75 0 2
91 0 3
107 0 4
123 0 5
139 0 6
155 0 7
171 0 8
187 0 9
203 0 10
219 0 11
235 0 12
240 7 0
251 0 13
267 0 14
283 0 15
299 0 16
315 0 17
331 0 18
347 0 19
363 0 20
506 7 0
753 2 0
