# Solution of "Steep Trail": step action slot (action 0-7 skill, 8 nuke)
# source 262edb9353da07ed
# won at step 885 with 70 seconds left
76 7 0
288 5 0
488 7 0
