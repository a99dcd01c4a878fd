# Solution of "Rusty Walk": step action slot (action 0-7 skill, 8 nuke)
# source e8d33358ca8b1a9c
# won at step 866 with 131 seconds left
113 4 0
343 5 0
464 7 0
