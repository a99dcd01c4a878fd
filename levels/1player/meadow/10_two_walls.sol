# Solution of "Two walls": step action slot (action 0-7 skill, 8 nuke)
# source 2990f066d3aaf8e6
# won at step 486 with 93 seconds left
158 5 0
296 5 0
