# Solution of "Narrow Steps": step action slot (action 0-7 skill, 8 nuke)
# source 104ce87acd000a43
# won at step 628 with 85 seconds left
48 3 0
175 5 1
266 5 1
932 8 0
