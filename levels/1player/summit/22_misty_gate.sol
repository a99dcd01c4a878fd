# Solution of "Misty Gate": step action slot (action 0-7 skill, 8 nuke)
# source 80a03224138e0dad
# won at step 1561 with 150 seconds left
45 0 0
181 4 0
411 4 0
632 5 1
659 6 0
