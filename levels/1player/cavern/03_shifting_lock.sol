# Solution of "Shifting Lock": step action slot (action 0-7 skill, 8 nuke)
# source 19cd65c9922d6806
# won at step 1402 with 39 seconds left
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
325 1 12
349 1 13
351 5 0
373 1 14
397 1 15
416 4 0
421 1 16
445 1 17
469 1 18
493 1 19
517 1 20
541 1 21
677 4 0
