# Solution of "Narrow Drop": step action slot (action 0-7 skill, 8 nuke)
# source b2f25d933242dbba
# won at step 1501 with 153 seconds left
146 6 0
546 6 0
976 4 0
1212 5 0
