# Solution of "Crooked Lock": step action slot (action 0-7 skill, 8 nuke)
# source 87738b5639059026
# won at step 606 with 86 seconds left
45 0 0
195 4 0
374 5 1
