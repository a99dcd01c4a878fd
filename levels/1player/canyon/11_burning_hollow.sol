# Solution of "Burning Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 3c253da56f1dc830
# won at step 1052 with 120 seconds left
74 0 0
223 4 0
514 4 0
692 5 1
