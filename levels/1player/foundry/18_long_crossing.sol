# Solution of "Long Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 367fe95048961ff3
# won at step 1259 with 108 seconds left
201 6 0
651 2 0
836 5 1
