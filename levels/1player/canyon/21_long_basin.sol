# Solution of "Long Basin": step action slot (action 0-7 skill, 8 nuke)
# source f8f1fd0623263939
# won at step 758 with 137 seconds left
116 5 0
185 6 0
