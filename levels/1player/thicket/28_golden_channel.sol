# Solution of "Golden Channel": step action slot (action 0-7 skill, 8 nuke)
# source 7b30bdab43ca5474
# won at step 387 with 99 seconds left
120 7 0
