# Solution of "Lonely Channel": step action slot (action 0-7 skill, 8 nuke)
# source fb98ff2b22b7bfd3
# won at step 623 with 85 seconds left
45 0 0
224 4 0
382 5 1
