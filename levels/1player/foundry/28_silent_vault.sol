# Solution of "Silent Vault": step action slot (action 0-7 skill, 8 nuke)
# source 8bbc305d14b46d92
# won at step 1280 with 106 seconds left
37 2 0
423 6 1
846 5 1
946 5 1
