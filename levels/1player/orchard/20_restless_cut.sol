# Solution of "Restless Cut": step action slot (action 0-7 skill, 8 nuke)
# source e8cbf72affa92cf2
# won at step 1300 with 105 seconds left
48 3 0
202 6 1
650 7 1
798 4 1
1565 8 0
