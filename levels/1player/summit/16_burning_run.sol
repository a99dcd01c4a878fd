# Solution of "Burning Run": step action slot (action 0-7 skill, 8 nuke)
# source 46661bdde11731bf
# won at step 1645 with 85 seconds left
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
277 1 10
301 1 11
305 5 0
325 1 12
349 1 13
373 1 14
397 1 15
418 5 0
421 1 16
445 1 17
515 4 0
770 4 0
