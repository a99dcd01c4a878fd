# Solution of "Twin Stair": step action slot (action 0-7 skill, 8 nuke)
# source 9db4bf76bcf3a065
# won at step 648 with 83 seconds left
73 0 0
232 4 0
375 5 1
