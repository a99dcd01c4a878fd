# Solution of "Hollow Drop": step action slot (action 0-7 skill, 8 nuke)
# source aa4f3fca759f1c2a
# won at step 1163 with 113 seconds left
90 4 0
307 4 0
580 7 0
