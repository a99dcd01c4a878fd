# Solution of "Tangled Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 56848e691e6fa00c
# won at step 908 with 188 seconds left
48 3 0
186 7 1
332 4 1
565 5 1
1224 8 0
