# Solution of "Lost Gully": step action slot (action 0-7 skill, 8 nuke)
# source 5584ca277fcf820f
# won at step 592 with 87 seconds left
45 0 0
159 4 0
313 5 1
418 5 0
