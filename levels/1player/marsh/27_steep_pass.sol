# Solution of "Steep Pass": step action slot (action 0-7 skill, 8 nuke)
# source bde2fccaaf572b65
# won at step 1712 with 141 seconds left
37 2 0
434 7 1
606 4 1
864 6 1
