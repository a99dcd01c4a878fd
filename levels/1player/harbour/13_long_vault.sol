# Solution of "Long Vault": step action slot (action 0-7 skill, 8 nuke)
# source 0091f5ca495739cb
# won at step 615 with 145 seconds left
46 0 0
74 0 1
102 0 2
130 0 3
158 0 4
186 0 5
205 7 0
214 0 6
242 0 7
270 0 8
298 0 9
326 0 10
354 0 11
382 0 12
410 0 13
438 0 14
