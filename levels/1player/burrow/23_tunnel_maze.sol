# Solution of "Tunnel maze": step action slot (action 0-7 skill, 8 nuke)
# source 2386d04b17d47903
# won at step 1015 with 122 seconds left
97 5 0
292 7 0
482 5 0
664 7 0
