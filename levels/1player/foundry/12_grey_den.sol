# Solution of "Grey Den": step action slot (action 0-7 skill, 8 nuke)
# source 9104338fb6486e44
# won at step 912 with 128 seconds left
43 0 0
191 4 0
350 5 1
438 7 0
611 7 0
