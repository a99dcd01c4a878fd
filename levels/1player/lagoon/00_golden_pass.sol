# Solution of "Golden Pass": step action slot (action 0-7 skill, 8 nuke)
# source ec4e8cef42c07587
# won at step 1629 with 86 seconds left
174 2 0
387 4 1
611 6 1
