# Solution of "Shifting Run": step action slot (action 0-7 skill, 8 nuke)
# source e192c01fe0d3b1d4
# won at step 1568 with 89 seconds left
73 0 0
103 0 1
133 0 2
163 0 3
187 2 0
193 0 4
223 0 5
253 0 6
283 0 7
313 0 8
343 0 9
361 6 1
373 0 10
403 0 11
433 0 12
463 0 13
493 0 14
523 0 15
553 0 16
583 0 17
922 2 1
