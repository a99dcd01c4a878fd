# Solution of "Short Door": step action slot (action 0-7 skill, 8 nuke)
# source 573ce7618d756b26
# won at step 1696 with 82 seconds left
37 2 0
478 5 1
596 5 1
756 5 1
