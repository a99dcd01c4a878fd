# Solution of "Restless Gap": step action slot (action 0-7 skill, 8 nuke)
# source 431f8526df163382
# won at step 577 with 148 seconds left
179 4 0
