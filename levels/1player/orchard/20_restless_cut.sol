# Solution of "Restless Cut": step action slot (action 0-7 skill, 8 nuke)
# source 34b6597ffbb7309f
# won at step 891 with 129 seconds left
48 3 0
181 7 1
365 5 1
433 7 1
1168 8 0
