# Solution of "Quiet Climb": step action slot (action 0-7 skill, 8 nuke)
# source de3df87c6ac03404
# won at step 1165 with 53 seconds left
43 0 0
175 4 0
445 4 0
613 5 1
713 7 0
887 5 0
