# Solution of "Short Climb": step action slot (action 0-7 skill, 8 nuke)
# source ac72ca0b2c38cda5
# won at step 1975 with 65 seconds left
43 0 0
217 4 0
405 5 1
489 2 0
816 6 1
