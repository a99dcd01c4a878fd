# Solution of "Rusty Climb": step action slot (action 0-7 skill, 8 nuke)
# source afc0359be1c74b1b
# won at step 1969 with 126 seconds left
42 0 0
61 0 1
80 0 2
99 0 3
118 0 4
137 0 5
156 0 6
175 0 7
190 6 0
194 0 8
213 0 9
232 0 10
251 0 11
270 0 12
289 0 13
308 0 14
327 0 15
346 0 16
365 0 17
384 0 18
609 5 0
736 6 0
1174 2 0
