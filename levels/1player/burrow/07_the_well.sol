# Solution of "The well": step action slot (action 0-7 skill, 8 nuke)
# source 2e452308d9db2f9c
# won at step 816 with 74 seconds left
45 0 0
176 4 0
400 5 1
517 7 0
