# Solution of "Crooked Vault": step action slot (action 0-7 skill, 8 nuke)
# source 780d018e57847db8
# won at step 831 with 133 seconds left
85 6 0
545 7 0
