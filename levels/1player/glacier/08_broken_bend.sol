# Solution of "Broken Bend": step action slot (action 0-7 skill, 8 nuke)
# source 386a78e56fd0ce38
# won at step 1162 with 113 seconds left
60 2 0
510 6 1
