# Solution of "Low Vault": step action slot (action 0-7 skill, 8 nuke)
# source b3469736ea7ab308
# won at step 1487 with 94 seconds left
116 5 0
288 7 0
486 6 0
901 2 0
