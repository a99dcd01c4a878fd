# Solution of "Forgotten Run": step action slot (action 0-7 skill, 8 nuke)
# source c47eab958bc78c9c
# won at step 1475 with 95 seconds left
37 2 0
419 5 1
521 5 1
615 6 1
