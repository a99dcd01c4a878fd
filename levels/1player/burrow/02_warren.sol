# Solution of "Warren": step action slot (action 0-7 skill, 8 nuke)
# source a620135088419d47
# won at step 925 with 127 seconds left
194 7 0
343 5 0
577 7 0
