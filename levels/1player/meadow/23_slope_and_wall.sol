# Solution of "Slope and wall": step action slot (action 0-7 skill, 8 nuke)
# source e27ff25bfdb59677
# won at step 782 with 76 seconds left
195 6 0
585 5 0
