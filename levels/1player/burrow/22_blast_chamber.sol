# Solution of "Blast chamber": step action slot (action 0-7 skill, 8 nuke)
# source 750c7416294754b7
# won at step 1183 with 112 seconds left
63 2 0
482 6 1
