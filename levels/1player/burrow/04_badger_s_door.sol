# Solution of "Badger's door": step action slot (action 0-7 skill, 8 nuke)
# source a5d6b78490c052bb
# won at step 477 with 94 seconds left
51 3 0
164 5 1
799 8 0
