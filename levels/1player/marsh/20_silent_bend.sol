# Solution of "Silent Bend": step action slot (action 0-7 skill, 8 nuke)
# source 43fadc13be8c7baa
# won at step 847 with 72 seconds left
42 0 0
213 4 0
386 5 1
526 7 0
