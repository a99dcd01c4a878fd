# Solution of "Short Door": step action slot (action 0-7 skill, 8 nuke)
# source 4a873a7e228dd02f
# won at step 1404 with 159 seconds left
62 2 0
495 7 1
668 5 1
725 6 1
