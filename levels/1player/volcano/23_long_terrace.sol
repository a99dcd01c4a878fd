# Solution of "Long Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 7dfa62da9bbf5630
# won at step 1078 with 118 seconds left
46 3 0
165 6 1
594 5 1
675 7 1
818 5 1
1330 8 0
