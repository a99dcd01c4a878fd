# Solution of "Tangled Ridge": step action slot (action 0-7 skill, 8 nuke)
# source a5062f6805b788f9
# won at step 788 with 75 seconds left
129 5 0
298 2 0
