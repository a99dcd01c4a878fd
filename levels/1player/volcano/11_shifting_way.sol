# Solution of "Shifting Way": step action slot (action 0-7 skill, 8 nuke)
# source f1fcd9893cb50ce4
# won at step 1420 with 158 seconds left
211 7 0
419 4 0
636 4 0
890 7 0
