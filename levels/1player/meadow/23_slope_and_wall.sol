# Solution of "Slope and wall": step action slot (action 0-7 skill, 8 nuke)
# source e2b645f08f4d795e
# won at step 629 with 205 seconds left
147 6 0
557 5 0
