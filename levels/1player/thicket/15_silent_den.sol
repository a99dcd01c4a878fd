# Solution of "Silent Den": step action slot (action 0-7 skill, 8 nuke)
# source bd8e01b13ee70930
# won at step 733 with 78 seconds left
73 7 0
312 7 0
505 5 0
