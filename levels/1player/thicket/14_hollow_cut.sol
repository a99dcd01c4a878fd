# Solution of "Hollow Cut": step action slot (action 0-7 skill, 8 nuke)
# source c0d16c368974891f
# won at step 726 with 139 seconds left
173 7 0
330 7 0
