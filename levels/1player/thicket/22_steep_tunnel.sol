# Solution of "Steep Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 863881fdc1837f42
# won at step 803 with 74 seconds left
43 0 0
180 4 0
417 5 1
506 7 0
