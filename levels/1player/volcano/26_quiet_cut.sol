# Solution of "Quiet Cut": step action slot (action 0-7 skill, 8 nuke)
# source 2ab0cb06c7952a05
# won at step 1688 with 142 seconds left
63 2 0
458 4 1
660 6 1
1066 5 1
1124 6 1
