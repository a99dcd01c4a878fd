# Solution of "Rusty Channel": step action slot (action 0-7 skill, 8 nuke)
# source a4f756de7fbba6f6
# won at step 933 with 127 seconds left
202 7 0
426 5 0
595 7 0
