# Solution of "Lost Pass": step action slot (action 0-7 skill, 8 nuke)
# source feff26105e0e41cb
# won at step 873 with 70 seconds left
195 2 0
428 7 1
600 5 1
