# Solution of "Bridge and bash": step action slot (action 0-7 skill, 8 nuke)
# source 57f789ef016b30fd
# won at step 572 with 148 seconds left
75 0 0
196 4 0
357 5 1
430 5 0
