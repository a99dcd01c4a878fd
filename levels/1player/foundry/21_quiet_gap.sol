# Solution of "Quiet Gap": step action slot (action 0-7 skill, 8 nuke)
# source 136adfef6d46ad19
# won at step 1217 with 110 seconds left
43 0 0
198 4 0
459 4 0
670 5 1
757 7 0
