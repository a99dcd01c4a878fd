# Solution of "Long Lock": step action slot (action 0-7 skill, 8 nuke)
# source a7e5e7d099d8f94d
# won at step 667 with 142 seconds left
125 5 0
241 5 0
