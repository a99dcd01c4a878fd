# Solution of "Windy Ledge": step action slot (action 0-7 skill, 8 nuke)
# source e0d96fd55083c613
# won at step 1406 with 99 seconds left
44 0 0
234 4 0
539 4 0
751 5 1
791 5 0
966 6 0
