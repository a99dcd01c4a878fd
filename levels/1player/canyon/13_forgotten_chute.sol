# Solution of "Forgotten Chute": step action slot (action 0-7 skill, 8 nuke)
# source 37770c08d1602efe
# won at step 1484 with 94 seconds left
60 2 0
418 4 1
687 2 1
