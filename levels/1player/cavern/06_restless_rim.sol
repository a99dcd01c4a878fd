# Solution of "Restless Rim": step action slot (action 0-7 skill, 8 nuke)
# source 5b2ed890f3aeaf25
# won at step 1359 with 42 seconds left
183 7 0
381 7 0
575 5 0
670 4 0
