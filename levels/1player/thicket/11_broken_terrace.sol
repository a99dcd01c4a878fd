# Solution of "Broken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source c855436ad20a97a1
# won at step 816 with 74 seconds left
37 2 0
436 4 1
