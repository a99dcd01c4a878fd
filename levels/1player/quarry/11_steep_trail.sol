# Solution of "Steep Trail": step action slot (action 0-7 skill, 8 nuke)
# source 9102539297fbd926
# won at step 642 with 84 seconds left
76 7 0
288 5 0
