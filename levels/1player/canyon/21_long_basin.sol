# Solution of "Long Basin": step action slot (action 0-7 skill, 8 nuke)
# source e942f54ff85949cd
# won at step 799 with 75 seconds left
131 5 0
267 2 0
