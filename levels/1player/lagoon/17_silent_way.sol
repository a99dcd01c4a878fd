# Solution of "Silent Way": step action slot (action 0-7 skill, 8 nuke)
# source 648d1b527681f47d
# won at step 710 with 140 seconds left
76 0 0
185 4 0
346 5 1
442 5 0
505 5 0
