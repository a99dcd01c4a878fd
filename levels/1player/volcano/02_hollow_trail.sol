# Solution of "Hollow Trail": step action slot (action 0-7 skill, 8 nuke)
# source 85b49c1b2efc038c
# won at step 1197 with 111 seconds left
125 7 0
308 6 0
686 5 0
783 4 0
