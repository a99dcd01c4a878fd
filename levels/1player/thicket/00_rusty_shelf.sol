# Solution of "Rusty Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 564cb28a16026faa
# won at step 641 with 84 seconds left
76 0 0
215 4 0
419 5 1
