# Solution of "Narrow Pass": step action slot (action 0-7 skill, 8 nuke)
# source e738e55a1138ed82
# won at step 991 with 123 seconds left
43 0 0
74 0 1
105 0 2
136 0 3
167 0 4
198 0 5
227 6 0
229 0 6
260 0 7
291 0 8
322 0 9
353 0 10
636 4 0
