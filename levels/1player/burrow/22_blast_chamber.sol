# Solution of "Blast chamber": step action slot (action 0-7 skill, 8 nuke)
# source 9fe88d9e918e9c73
# won at step 968 with 125 seconds left
63 2 0
437 6 1
