# Solution of "Steep Door": step action slot (action 0-7 skill, 8 nuke)
# source b117706682a3b2c7
# won at step 1185 with 172 seconds left
75 0 0
186 4 0
430 4 0
671 4 0
812 5 1
