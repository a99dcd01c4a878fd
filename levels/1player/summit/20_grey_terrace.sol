# Solution of "Grey Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 60417ca8536d9639
# won at step 1360 with 102 seconds left
37 2 0
438 6 1
756 7 1
959 5 1
