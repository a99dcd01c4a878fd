# Solution of "Misty Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 52454c2586261b2f
# won at step 1983 with 125 seconds left
86 7 0
339 5 0
406 2 0
783 7 1
974 5 1
