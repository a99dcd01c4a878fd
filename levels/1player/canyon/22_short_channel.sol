# Solution of "Short Channel": step action slot (action 0-7 skill, 8 nuke)
# source b771e7e8d2282557
# won at step 944 with 126 seconds left
37 2 0
411 5 1
549 7 1
