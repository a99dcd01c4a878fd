# Solution of "Bitter Trail": step action slot (action 0-7 skill, 8 nuke)
# source d6b063cc5e958a7c
# won at step 841 with 132 seconds left
37 2 0
433 7 1
