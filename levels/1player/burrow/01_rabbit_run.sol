# Solution of "Rabbit run": step action slot (action 0-7 skill, 8 nuke)
# source 5937fd80d091a472
# won at step 675 with 82 seconds left
180 5 0
225 6 0
