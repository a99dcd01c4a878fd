# Solution of "Bitter Steps": step action slot (action 0-7 skill, 8 nuke)
# source 57ade2ce34d6953d
# won at step 1156 with 174 seconds left
73 0 0
211 4 0
376 5 1
504 7 0
703 7 0
