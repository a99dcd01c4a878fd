# Solution of "Wild Basin": step action slot (action 0-7 skill, 8 nuke)
# source 17e6faea996e7a62
# won at step 706 with 80 seconds left
207 7 0
378 5 0
