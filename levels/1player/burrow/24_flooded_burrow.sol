# Solution of "Flooded burrow": step action slot (action 0-7 skill, 8 nuke)
# source b469415bc75f57b8
# won at step 1055 with 120 seconds left
46 0 0
224 4 0
506 4 0
673 5 1
