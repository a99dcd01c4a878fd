# Solution of "Grey Spur": step action slot (action 0-7 skill, 8 nuke)
# source f4468ca579d111d5
# won at step 949 with 126 seconds left
37 2 0
346 4 1
601 7 1
