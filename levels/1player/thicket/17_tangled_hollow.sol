# Solution of "Tangled Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 07380305a105f5df
# won at step 658 with 83 seconds left
49 3 0
189 6 1
1035 8 0
