# Solution of "Float and bash": step action slot (action 0-7 skill, 8 nuke)
# source 81605dd57b147d0d
# won at step 512 with 151 seconds left
37 1 0
75 1 1
113 1 2
151 1 3
189 1 4
227 1 5
242 5 0
265 1 6
303 1 7
