# Solution of "Silent Vault": step action slot (action 0-7 skill, 8 nuke)
# source 59b046fab1aacdd0
# won at step 1509 with 93 seconds left
37 2 0
412 6 1
819 5 1
954 6 1
