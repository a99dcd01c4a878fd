# Solution of "Follow the leader": step action slot (action 0-7 skill, 8 nuke)
# source 8c49dcb1c6be0854
# won at step 157 with 112 seconds left
