# Solution of "Silent Den": step action slot (action 0-7 skill, 8 nuke)
# source ace188f0cc073891
# won at step 600 with 146 seconds left
73 7 0
258 5 0
