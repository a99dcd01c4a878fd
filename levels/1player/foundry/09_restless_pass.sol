# Solution of "Restless Pass": step action slot (action 0-7 skill, 8 nuke)
# source 3b865c63d76d63be
# won at step 1187 with 172 seconds left
123 6 0
552 5 0
674 6 0
