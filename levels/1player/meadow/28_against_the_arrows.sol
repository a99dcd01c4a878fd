# Solution of "Against the arrows": step action slot (action 0-7 skill, 8 nuke)
# source 5d9575815f1e944f
# won at step 477 with 94 seconds left
115 6 0
