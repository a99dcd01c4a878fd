# Solution of "Crooked Bend": step action slot (action 0-7 skill, 8 nuke)
# source 7df52341cf928c5b
# won at step 557 with 89 seconds left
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
284 5 0
301 1 11
325 1 12
349 1 13
