# Solution of "Golden Channel": step action slot (action 0-7 skill, 8 nuke)
# source 4efc047b1d136280
# won at step 487 with 93 seconds left
154 5 0
