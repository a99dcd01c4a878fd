# Solution of "Last Hollow": step action slot (action 0-7 skill, 8 nuke)
# source fa3e336a416a1d38
# won at step 670 with 82 seconds left
116 6 0
486 5 0
561 5 0
