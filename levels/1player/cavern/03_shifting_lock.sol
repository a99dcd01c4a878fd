# Solution of "Shifting Lock": step action slot (action 0-7 skill, 8 nuke)
# source db1877b6e0288914
# won at step 2022 with 63 seconds left
37 1 0
55 1 1
73 1 2
91 1 3
109 1 4
127 1 5
145 1 6
163 1 7
181 1 8
199 1 9
217 1 10
235 1 11
253 1 12
271 1 13
289 1 14
307 1 15
319 5 0
325 1 16
343 1 17
361 1 18
379 1 19
397 1 20
432 4 0
693 4 0
985 4 0
