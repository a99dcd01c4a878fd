# Solution of "Float and bash": step action slot (action 0-7 skill, 8 nuke)
# source ae88861069a921ba
# won at step 599 with 86 seconds left
37 1 0
75 1 1
113 1 2
151 1 3
189 1 4
227 1 5
265 1 6
286 5 0
303 1 7
