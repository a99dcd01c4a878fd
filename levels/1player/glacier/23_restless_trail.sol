# Solution of "Restless Trail": step action slot (action 0-7 skill, 8 nuke)
# source 96b9d39b746e325f
# won at step 807 with 134 seconds left
50 3 0
202 5 1
264 6 1
1153 8 0
