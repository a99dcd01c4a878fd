# Solution of "Long Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 53011c7ec16b9205
# won at step 1586 with 28 seconds left
46 3 0
214 7 1
393 5 1
511 4 1
806 5 1
1838 8 0
