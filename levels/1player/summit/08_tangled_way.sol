# Solution of "Tangled Way": step action slot (action 0-7 skill, 8 nuke)
# source 7d193a9219740c3b
# won at step 954 with 65 seconds left
50 3 0
194 7 1
370 6 1
735 5 1
1228 8 0
