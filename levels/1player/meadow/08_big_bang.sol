# Solution of "Big bang": step action slot (action 0-7 skill, 8 nuke)
# source 66e5a5f95aaf192e
# won at step 343 with 41 seconds left
37 2 0
