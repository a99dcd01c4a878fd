# Solution of "Forgotten Spur": step action slot (action 0-7 skill, 8 nuke)
# source 8495b8a393c6122c
# won at step 563 with 88 seconds left
43 0 0
164 4 0
368 5 1
