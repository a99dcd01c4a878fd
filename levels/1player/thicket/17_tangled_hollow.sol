# Solution of "Tangled Hollow": step action slot (action 0-7 skill, 8 nuke)
# source dec50c0622252755
# won at step 1002 with 123 seconds left
49 3 0
194 6 1
719 7 1
1312 8 0
