# Solution of "Broken Hollow": step action slot (action 0-7 skill, 8 nuke)
# source acf53e3216978ff5
# won at step 1524 with 32 seconds left
202 2 0
417 4 1
673 7 1
901 7 1
1082 4 1
