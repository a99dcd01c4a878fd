# Solution of "Rusty Channel": step action slot (action 0-7 skill, 8 nuke)
# source 60ed8ea10265ff2a
# won at step 644 with 144 seconds left
196 7 0
372 5 0
