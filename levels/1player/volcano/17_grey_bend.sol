# Solution of "Grey Bend": step action slot (action 0-7 skill, 8 nuke)
# source f22414a4fa1e2e14
# won at step 1486 with 34 seconds left
37 2 0
445 6 1
802 5 1
969 5 1
1090 7 1
