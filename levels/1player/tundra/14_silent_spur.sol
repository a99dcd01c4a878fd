# Solution of "Silent Spur": step action slot (action 0-7 skill, 8 nuke)
# source aadafeb07edd6c6a
# won at step 1992 with 64 seconds left
76 0 0
219 4 0
472 4 0
727 4 0
1039 4 0
1193 5 1
1350 2 0
