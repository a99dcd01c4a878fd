# Solution of "Burning Gate": step action slot (action 0-7 skill, 8 nuke)
# source 9e0e4144781e9746
# won at step 897 with 129 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
253 1 8
272 5 0
280 1 9
307 1 10
334 1 11
344 5 0
361 1 12
388 1 13
415 1 14
442 1 15
443 5 0
