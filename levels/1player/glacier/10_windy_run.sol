# Solution of "Windy Run": step action slot (action 0-7 skill, 8 nuke)
# source e3ce3c81b512c092
# won at step 665 with 142 seconds left
75 0 0
207 4 0
420 5 1
443 5 0
