# Solution of "Two doors": step action slot (action 0-7 skill, 8 nuke)
# source 3bc0109c392fb9ef
# won at step 420 with 157 seconds left
111 5 0
