# Solution of "Down the slope": step action slot (action 0-7 skill, 8 nuke)
# source 2aa0fa5f37017138
# won at step 440 with 156 seconds left
88 6 0
