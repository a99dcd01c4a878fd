# Solution of "Low Way": step action slot (action 0-7 skill, 8 nuke)
# source 44cb6ba312b00e49
# won at step 1556 with 150 seconds left
47 7 0
274 7 0
481 7 0
669 5 0
783 4 0
1006 5 0
