# Solution of "Forgotten Chute": step action slot (action 0-7 skill, 8 nuke)
# source f872385b88e91d2a
# won at step 2019 with 123 seconds left
37 2 0
386 4 1
655 2 1
1058 4 2
