# Solution of "Long Den": step action slot (action 0-7 skill, 8 nuke)
# source b16d901601540c09
# won at step 1172 with 53 seconds left
171 5 0
307 7 0
532 6 0
