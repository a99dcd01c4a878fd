# Solution of "High Steps": step action slot (action 0-7 skill, 8 nuke)
# source 3b556789dee85411
# won at step 1193 with 171 seconds left
37 2 0
385 6 1
813 7 1
