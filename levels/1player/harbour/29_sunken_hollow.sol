# Solution of "Sunken Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 02335dd9d475af12
# won at step 1477 with 155 seconds left
122 2 0
305 4 1
588 5 1
760 5 1
