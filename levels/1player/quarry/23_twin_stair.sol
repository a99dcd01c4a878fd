# Solution of "Twin Stair": step action slot (action 0-7 skill, 8 nuke)
# source b9b90b392346e6bc
# won at step 633 with 144 seconds left
73 0 0
208 4 0
375 5 1
