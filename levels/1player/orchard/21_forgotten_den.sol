# Solution of "Forgotten Den": step action slot (action 0-7 skill, 8 nuke)
# source b6ac542ce45019be
# won at step 812 with 134 seconds left
42 0 0
171 4 0
392 5 1
408 5 0
511 7 0
