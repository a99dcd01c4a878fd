# Solution of "Frozen Pass": step action slot (action 0-7 skill, 8 nuke)
# source fc0ce705442a9470
# won at step 1319 with 104 seconds left
78 7 0
265 5 0
388 6 0
811 6 0
