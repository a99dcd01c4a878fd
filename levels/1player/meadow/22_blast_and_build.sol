# Solution of "Blast and build": step action slot (action 0-7 skill, 8 nuke)
# source d3761d5dd7e80ec8
# won at step 873 with 190 seconds left
61 2 0
433 4 1
