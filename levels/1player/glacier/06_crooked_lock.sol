# Solution of "Crooked Lock": step action slot (action 0-7 skill, 8 nuke)
# source e8b6d54ca93949bd
# won at step 964 with 65 seconds left
45 0 0
195 4 0
450 4 0
627 5 1
