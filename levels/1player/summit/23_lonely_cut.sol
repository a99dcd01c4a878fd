# Solution of "Lonely Cut": step action slot (action 0-7 skill, 8 nuke)
# source 0cb74eed8a05af58
# won at step 1083 with 58 seconds left
149 5 0
330 7 0
535 4 0
