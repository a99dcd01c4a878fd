# Solution of "Burning Den": step action slot (action 0-7 skill, 8 nuke)
# source aa74858405146200
# won at step 847 with 132 seconds left
59 2 0
417 5 1
525 7 1
