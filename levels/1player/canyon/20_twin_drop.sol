# Solution of "Twin Drop": step action slot (action 0-7 skill, 8 nuke)
# source a756720c48983b94
# won at step 743 with 138 seconds left
45 0 0
167 4 0
422 5 1
423 4 0
