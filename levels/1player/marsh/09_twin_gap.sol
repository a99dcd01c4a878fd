# Solution of "Twin Gap": step action slot (action 0-7 skill, 8 nuke)
# source 3f0a7ae25c757f5e
# won at step 1193 with 171 seconds left
37 2 0
422 6 1
780 5 1
880 4 1
