# Solution of "Rapids": step action slot (action 0-7 skill, 8 nuke)
# source edc870213d53d57d
# won at step 2838 with 135 seconds left; ends at step 2885 with 132 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
178 3 2
792 4 0
1307 7 0
1339 2 2
1376 5 1
