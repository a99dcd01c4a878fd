# Solution of "Low Vault": step action slot (action 0-7 skill, 8 nuke)
# source dba214dc19ccacfb
# won at step 947 with 126 seconds left
93 6 0
440 6 0
780 5 0
