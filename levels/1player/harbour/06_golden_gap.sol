# Solution of "Golden Gap": step action slot (action 0-7 skill, 8 nuke)
# source 6fadbecf1c3b1cf3
# won at step 1192 with 111 seconds left
147 6 0
659 2 0
