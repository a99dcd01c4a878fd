# Solution of "Restless Trail": step action slot (action 0-7 skill, 8 nuke)
# source ed064b641f995742
# won at step 1094 with 117 seconds left
50 3 0
250 5 1
358 6 1
1440 8 0
