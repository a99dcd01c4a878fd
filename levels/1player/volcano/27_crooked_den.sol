# Solution of "Crooked Den": step action slot (action 0-7 skill, 8 nuke)
# source 66692082884df1d6
# won at step 1151 with 114 seconds left
75 0 0
111 0 2
117 0 1
147 0 4
153 0 3
183 0 6
189 0 5
206 5 0
219 0 8
225 0 7
255 0 10
261 0 9
275 5 0
291 0 12
297 0 11
327 0 14
333 0 13
341 6 0
363 0 16
369 0 15
399 0 18
405 0 17
441 0 19
651 5 0
