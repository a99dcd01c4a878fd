# Solution of "Twin Stair": step action slot (action 0-7 skill, 8 nuke)
# source 047fe1490e606a24
# won at step 1028 with 121 seconds left
43 0 0
206 4 0
508 4 0
638 5 1
