# Solution of "Quiet Stair": step action slot (action 0-7 skill, 8 nuke)
# source c5310800bf0c53ab
# won at step 771 with 76 seconds left
49 3 0
168 6 1
656 5 1
1050 8 0
