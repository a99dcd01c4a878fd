# Solution of "Burning Spur": step action slot (action 0-7 skill, 8 nuke)
# source ba96af5e8fbcd48e
# won at step 619 with 145 seconds left
76 0 0
192 4 0
411 5 1
426 5 0
