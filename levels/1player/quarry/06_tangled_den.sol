# Solution of "Tangled Den": step action slot (action 0-7 skill, 8 nuke)
# source 45f1e3911949b9b0
# won at step 708 with 80 seconds left
196 7 0
390 5 0
