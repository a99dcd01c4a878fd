# Solution of "Long Vault": step action slot (action 0-7 skill, 8 nuke)
# source 3b9f16afd0fc924d
# won at step 808 with 74 seconds left
46 0 0
74 0 1
102 0 2
130 0 3
158 0 4
186 0 5
214 0 6
229 7 0
242 0 7
270 0 8
298 0 9
326 0 10
354 0 11
382 0 12
410 0 13
419 2 0
438 0 14
