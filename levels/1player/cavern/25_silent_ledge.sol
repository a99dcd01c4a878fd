# Solution of "Silent Ledge": step action slot (action 0-7 skill, 8 nuke)
# source c48d4b2923ab2cad
# won at step 1575 with 89 seconds left
62 2 0
410 6 1
778 5 1
839 5 1
949 4 1
