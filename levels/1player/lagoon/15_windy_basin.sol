# Solution of "Windy Basin": step action slot (action 0-7 skill, 8 nuke)
# source 4bd48b7f75c20710
# won at step 1145 with 114 seconds left
60 2 0
272 6 1
586 6 1
967 5 1
