# Solution of "Sunken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source b019c3656051d696
# won at step 623 with 145 seconds left
42 0 0
61 0 1
82 0 2
101 0 3
122 0 4
141 0 5
162 0 6
181 0 7
192 4 0
202 0 8
221 0 9
242 0 10
261 0 11
282 0 12
301 0 13
322 0 14
341 0 15
447 7 0
