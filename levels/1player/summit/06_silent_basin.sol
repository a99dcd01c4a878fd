# Solution of "Silent Basin": step action slot (action 0-7 skill, 8 nuke)
# source a9512818e40883ac
# won at step 1979 with 65 seconds left
50 7 0
267 6 0
686 2 0
1194 5 1
