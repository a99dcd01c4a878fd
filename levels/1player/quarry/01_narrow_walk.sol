# Solution of "Narrow Walk": step action slot (action 0-7 skill, 8 nuke)
# source 0d055d522f40d2f5
# won at step 495 with 92 seconds left
179 7 0
