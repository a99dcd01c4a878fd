# Solution of "Wild Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 4b4a15f50ccff920
# won at step 813 with 74 seconds left
37 1 0
61 1 1
85 1 2
109 1 3
133 1 4
157 1 5
181 1 6
205 1 7
229 1 8
253 1 9
264 2 0
277 1 10
301 1 11
325 1 12
349 1 13
373 1 14
494 5 1
