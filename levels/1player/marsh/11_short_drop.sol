# Solution of "Short Drop": step action slot (action 0-7 skill, 8 nuke)
# source 0fe5f427fbac4698
# won at step 1189 with 112 seconds left
72 0 0
251 4 0
398 5 1
499 6 0
