# Solution of "Rusty Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 14bff5b68e2276ba
# won at step 1726 with 140 seconds left
205 6 0
587 2 0
927 7 1
