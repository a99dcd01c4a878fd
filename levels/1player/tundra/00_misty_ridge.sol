# Solution of "Misty Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 14ce58e5f6e5e6bc
# won at step 1055 with 60 seconds left
50 3 0
157 5 1
271 2 1
481 5 2
1307 8 0
