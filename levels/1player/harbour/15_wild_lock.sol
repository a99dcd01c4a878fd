# Solution of "Wild Lock": step action slot (action 0-7 skill, 8 nuke)
# source efc329da5f441ef7
# won at step 605 with 86 seconds left
137 4 0
368 5 0
