# Solution of "Hidden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 6478ad227ec09a02
# won at step 493 with 93 seconds left
201 7 0
