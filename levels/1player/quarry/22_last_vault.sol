# Solution of "Last Vault": step action slot (action 0-7 skill, 8 nuke)
# source 7d7f08360b30a4fb
# won at step 584 with 87 seconds left
48 3 0
192 4 1
880 8 0
