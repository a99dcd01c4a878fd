# Solution of "Lost Steps": step action slot (action 0-7 skill, 8 nuke)
# source 30584caa81750d21
# won at step 982 with 64 seconds left
37 1 0
58 1 1
79 1 2
100 1 3
121 1 4
142 1 5
163 1 6
184 1 7
205 1 8
226 1 9
247 1 10
268 1 11
289 1 12
310 1 13
331 1 14
336 5 0
352 1 15
373 1 16
447 5 0
554 2 0
1255 8 0
