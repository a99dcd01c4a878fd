# Solution of "Narrow Walk": step action slot (action 0-7 skill, 8 nuke)
# source 6f31753ec32351ce
# won at step 444 with 95 seconds left
133 7 0
