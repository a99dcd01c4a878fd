# Solution of "Silent Gate": step action slot (action 0-7 skill, 8 nuke)
# source a2b340d27563e429
# won at step 977 with 124 seconds left
47 3 0
206 5 1
326 7 1
541 4 1
1312 8 0
