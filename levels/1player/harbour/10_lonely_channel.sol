# Solution of "Lonely Channel": step action slot (action 0-7 skill, 8 nuke)
# source ebd6905ac99fc5cc
# won at step 710 with 80 seconds left
45 0 0
224 4 0
382 5 1
464 5 0
