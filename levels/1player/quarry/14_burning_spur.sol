# Solution of "Burning Spur": step action slot (action 0-7 skill, 8 nuke)
# source 654ed676a8259e9e
# won at step 715 with 80 seconds left
76 0 0
229 4 0
411 5 1
523 5 0
