# Solution of "Lost Cut": step action slot (action 0-7 skill, 8 nuke)
# source 8d0958c59630b154
# won at step 555 with 89 seconds left
72 0 0
180 4 0
350 5 1
