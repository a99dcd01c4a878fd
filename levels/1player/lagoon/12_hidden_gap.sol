# Solution of "Hidden Gap": step action slot (action 0-7 skill, 8 nuke)
# source 7bab41da88820725
# won at step 733 with 138 seconds left
49 3 0
130 5 1
173 4 1
407 5 1
993 8 0
