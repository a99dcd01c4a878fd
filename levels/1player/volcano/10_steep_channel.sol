# Solution of "Steep Channel": step action slot (action 0-7 skill, 8 nuke)
# source b5d1f5bb6478f1b5
# won at step 1606 with 27 seconds left
46 0 0
165 4 0
471 4 0
656 5 1
796 2 0
1221 4 1
