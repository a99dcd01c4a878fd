# Solution of "Lonely Cut": step action slot (action 0-7 skill, 8 nuke)
# source 0bea0c57da7a871e
# won at step 1786 with 77 seconds left
149 5 0
330 7 0
535 4 0
834 2 0
