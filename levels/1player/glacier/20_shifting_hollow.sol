# Solution of "Shifting Hollow": step action slot (action 0-7 skill, 8 nuke)
# source a66a90ac8fb5ae7b
# won at step 721 with 139 seconds left
109 6 0
487 7 0
