# Solution of "Two burrows": step action slot (action 0-7 skill, 8 nuke)
# source a12bd72e297b6289
# won at step 733 with 138 seconds left
185 7 0
377 5 0
