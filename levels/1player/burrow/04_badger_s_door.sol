# Solution of "Badger's door": step action slot (action 0-7 skill, 8 nuke)
# source 4bc5ba7b7592683f
# won at step 457 with 95 seconds left
51 3 0
144 5 1
779 8 0
