# Solution of "Sunken Gate": step action slot (action 0-7 skill, 8 nuke)
# source fd58c3316b5f1a11
# won at step 1045 with 120 seconds left
138 6 0
550 6 0
