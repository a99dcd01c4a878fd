# Solution of "Last Den": step action slot (action 0-7 skill, 8 nuke)
# source f6db00e2186f8c7b
# won at step 1137 with 115 seconds left
84 7 0
259 6 0
629 6 0
1015 5 0
1048 5 0
