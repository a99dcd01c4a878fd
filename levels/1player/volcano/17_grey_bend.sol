# Solution of "Grey Bend": step action slot (action 0-7 skill, 8 nuke)
# source b394a4953929f83c
# won at step 1400 with 99 seconds left
61 2 0
442 7 1
649 7 1
837 5 1
895 4 1
