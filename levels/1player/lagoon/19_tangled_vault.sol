# Solution of "Tangled Vault": step action slot (action 0-7 skill, 8 nuke)
# source 97f03c872235e4f5
# won at step 1251 with 168 seconds left
106 7 0
337 7 0
520 6 0
994 5 0
1051 5 0
