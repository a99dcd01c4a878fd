# Solution of "Wild Den": step action slot (action 0-7 skill, 8 nuke)
# source 0dbabc131fab9c15
# won at step 992 with 63 seconds left
137 4 0
420 5 0
531 7 0
