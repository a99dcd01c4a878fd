# Solution of "Sunken Hollow": step action slot (action 0-7 skill, 8 nuke)
# source de4cc0d38e0e6d38
# won at step 1021 with 182 seconds left
114 7 0
265 6 0
717 4 0
