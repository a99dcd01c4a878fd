# Solution of "Restless Trail": step action slot (action 0-7 skill, 8 nuke)
# source 150c9c72a13ecac9
# won at step 1229 with 109 seconds left
50 3 0
250 5 1
358 6 1
829 6 1
1517 8 0
