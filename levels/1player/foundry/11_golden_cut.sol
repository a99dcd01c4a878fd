# Solution of "Golden Cut": step action slot (action 0-7 skill, 8 nuke)
# source 51ac1be0a0c42e13
# won at step 774 with 136 seconds left
73 0 0
109 0 2
115 0 1
145 0 4
151 0 3
181 0 6
187 0 5
217 0 8
223 0 7
253 0 10
255 7 0
259 0 9
289 0 12
295 0 11
325 0 14
331 0 13
361 0 16
367 0 15
397 0 18
403 0 17
405 5 0
439 0 19
465 5 0
