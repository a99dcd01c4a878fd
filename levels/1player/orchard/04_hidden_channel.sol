# Solution of "Hidden Channel": step action slot (action 0-7 skill, 8 nuke)
# source adb9a29cc0dc5706
# won at step 1071 with 59 seconds left
129 5 0
288 7 0
467 6 0
830 5 0
