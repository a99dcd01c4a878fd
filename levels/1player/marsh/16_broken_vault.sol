# Solution of "Broken Vault": step action slot (action 0-7 skill, 8 nuke)
# source fd6dcfbb33225a0f
# won at step 848 with 132 seconds left
74 0 0
194 4 0
433 4 0
553 5 1
