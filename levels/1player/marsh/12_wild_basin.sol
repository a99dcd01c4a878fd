# Solution of "Wild Basin": step action slot (action 0-7 skill, 8 nuke)
# source a9dc90d0d7f23883
# won at step 603 with 86 seconds left
155 5 0
205 5 0
