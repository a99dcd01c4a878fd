# Solution of "Misty Gate": step action slot (action 0-7 skill, 8 nuke)
# source f70310499364a3a1
# won at step 1240 with 49 seconds left
45 0 0
230 4 0
522 4 0
760 5 1
765 5 0
