# Solution of "Broken Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 1a9b1ce7d25f91d3
# won at step 1025 with 121 seconds left
73 0 0
191 4 0
452 4 0
658 5 1
692 5 0
