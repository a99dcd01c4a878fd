# Solution of "Sunken Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 2dbcf094ee33ed6f
# won at step 1321 with 104 seconds left
122 2 0
302 4 1
585 5 1
