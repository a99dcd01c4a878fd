# Solution of "Grey Way": step action slot (action 0-7 skill, 8 nuke)
# source 0d6ec7e308d2ff2d
# won at step 1184 with 112 seconds left
37 2 0
476 7 1
664 7 1
835 5 1
