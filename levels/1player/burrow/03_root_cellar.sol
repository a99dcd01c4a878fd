# Solution of "Root cellar": step action slot (action 0-7 skill, 8 nuke)
# source 812de080a13e9735
# won at step 638 with 144 seconds left
126 4 0
344 5 0
