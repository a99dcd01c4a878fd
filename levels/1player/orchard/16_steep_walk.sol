# Solution of "Steep Walk": step action slot (action 0-7 skill, 8 nuke)
# source 9bffe1faecfbd536
# won at step 1233 with 109 seconds left
76 0 0
216 4 0
467 4 0
724 5 1
806 7 0
