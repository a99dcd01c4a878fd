# Solution of "Broken Run": step action slot (action 0-7 skill, 8 nuke)
# source b7b2128d573383e6
# won at step 1043 with 120 seconds left
75 0 0
269 4 0
542 7 0
564 5 1
713 5 0
