# Solution of "Hollow Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 6b5795ed5b75f8d6
# won at step 1035 with 121 seconds left
45 0 0
58 0 1
71 0 2
84 0 3
97 0 4
110 0 5
123 0 6
136 0 7
149 0 8
162 0 9
175 0 10
184 6 0
188 0 11
201 0 12
214 0 13
227 0 14
240 0 15
253 0 16
266 0 17
279 0 18
292 0 19
532 7 0
669 5 0
786 5 0
