# Solution of "Broken Way": step action slot (action 0-7 skill, 8 nuke)
# source 9848fa887fec0bfc
# won at step 1506 with 93 seconds left
37 2 0
417 6 1
842 7 1
1050 4 1
