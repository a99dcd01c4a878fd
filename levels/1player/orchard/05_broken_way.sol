# Solution of "Broken Way": step action slot (action 0-7 skill, 8 nuke)
# source e111fcae12dbf67c
# won at step 859 with 131 seconds left
62 2 0
466 5 1
511 5 1
