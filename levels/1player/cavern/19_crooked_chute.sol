# Solution of "Crooked Chute": step action slot (action 0-7 skill, 8 nuke)
# source b712f39b3d1f47aa
# won at step 1817 with 75 seconds left
148 4 0
392 6 0
787 2 0
1226 7 1
