# Solution of "Windy Vault": step action slot (action 0-7 skill, 8 nuke)
# source 11e5db4189d23447
# won at step 887 with 129 seconds left
43 0 0
195 4 0
425 4 0
557 5 1
