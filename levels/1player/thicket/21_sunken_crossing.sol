# Solution of "Sunken Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 80a297ab659aa341
# won at step 569 with 88 seconds left
76 0 0
103 0 1
130 0 2
157 0 3
184 0 4
211 0 5
231 5 0
238 0 6
265 0 7
292 0 8
313 7 0
319 0 9
346 0 10
