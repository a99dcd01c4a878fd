# Solution of "Underground river": step action slot (action 0-7 skill, 8 nuke)
# source 8185822286859d53
# won at step 710 with 140 seconds left
41 0 0
187 4 0
411 5 1
436 5 0
