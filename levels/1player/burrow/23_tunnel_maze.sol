# Solution of "Tunnel maze": step action slot (action 0-7 skill, 8 nuke)
# source 65116db6315134cb
# won at step 940 with 186 seconds left
83 5 0
241 7 0
433 5 0
587 7 0
