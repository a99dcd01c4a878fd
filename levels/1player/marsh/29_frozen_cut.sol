# Solution of "Frozen Cut": step action slot (action 0-7 skill, 8 nuke)
# source 2586ee1524d042d6
# won at step 1178 with 172 seconds left
74 0 0
195 4 0
444 4 0
586 5 1
735 7 0
921 7 0
