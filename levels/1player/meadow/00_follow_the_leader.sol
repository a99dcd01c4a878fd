# Solution of "Follow the leader": step action slot (action 0-7 skill, 8 nuke)
# source 92d2f0c5cbcddb63
# won at step 157 with 52 seconds left
