# Solution of "Burning Spur": step action slot (action 0-7 skill, 8 nuke)
# source fa4501cfa0487719
# won at step 1084 with 118 seconds left
46 0 0
203 4 0
496 4 0
641 5 1
758 5 0
