# Solution of "Frozen Steps": step action slot (action 0-7 skill, 8 nuke)
# source ccdc61d378af0e50
# won at step 2057 with 181 seconds left
49 3 0
167 6 1
653 2 1
985 5 2
1080 4 2
1371 4 2
2337 8 0
