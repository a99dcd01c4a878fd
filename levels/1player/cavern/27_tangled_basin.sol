# Solution of "Tangled Basin": step action slot (action 0-7 skill, 8 nuke)
# source d5019a04f72bac85
# won at step 1411 with 159 seconds left
43 0 0
210 4 0
451 4 0
711 4 0
871 5 1
945 5 0
