# Solution of "Broken Spur": step action slot (action 0-7 skill, 8 nuke)
# source f08405d1252cf0ed
# won at step 1182 with 172 seconds left
62 2 0
475 7 1
637 6 1
995 5 1
