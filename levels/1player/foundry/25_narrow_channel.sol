# Solution of "Narrow Channel": step action slot (action 0-7 skill, 8 nuke)
# source 869f763e972ca656
# won at step 1064 with 59 seconds left
48 3 0
212 7 1
438 5 1
540 2 1
1316 8 0
