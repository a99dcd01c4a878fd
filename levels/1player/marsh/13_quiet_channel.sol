# Solution of "Quiet Channel": step action slot (action 0-7 skill, 8 nuke)
# source 15a9f805f0fa1d5e
# won at step 921 with 127 seconds left
76 7 0
277 6 0
693 5 0
