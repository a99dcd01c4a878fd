# Solution of "Hold and dig": step action slot (action 0-7 skill, 8 nuke)
# source b07a1b35bc279156
# won at step 686 with 141 seconds left
47 3 0
167 7 1
362 5 1
1008 8 0
