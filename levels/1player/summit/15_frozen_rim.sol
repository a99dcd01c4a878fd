# Solution of "Frozen Rim": step action slot (action 0-7 skill, 8 nuke)
# source aba27649c0fc0938
# won at step 1290 with 46 seconds left
78 7 0
283 6 0
580 6 0
1018 5 0
