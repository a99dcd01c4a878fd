# Solution of "Hidden Drop": step action slot (action 0-7 skill, 8 nuke)
# source f011c0024c0290ec
# won at step 2393 with 101 seconds left
103 7 0
347 2 0
1144 6 1
1675 4 1
