# Solution of "Hidden Trail": step action slot (action 0-7 skill, 8 nuke)
# source 7da13df8eb2ba9aa
# won at step 1959 with 66 seconds left
85 7 0
324 7 0
529 6 0
995 2 0
1390 5 1
