# Solution of "Twin Steps": step action slot (action 0-7 skill, 8 nuke)
# source b49027da389e65b1
# won at step 658 with 143 seconds left
42 0 0
144 4 0
346 5 1
421 7 0
