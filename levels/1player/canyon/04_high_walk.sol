# Solution of "High Walk": step action slot (action 0-7 skill, 8 nuke)
# source cec10b6d7b74c172
# won at step 1595 with 148 seconds left
37 2 0
443 4 1
681 6 1
1079 4 1
