# Solution of "Restless Walk": step action slot (action 0-7 skill, 8 nuke)
# source 04b2937d612469b1
# won at step 1784 with 77 seconds left
46 7 0
279 5 0
395 4 0
700 7 0
867 2 0
