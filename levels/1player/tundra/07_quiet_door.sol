# Solution of "Quiet Door": step action slot (action 0-7 skill, 8 nuke)
# source 4663dd04c14d4916
# won at step 1529 with 92 seconds left
110 7 0
337 6 0
691 7 0
934 4 0
