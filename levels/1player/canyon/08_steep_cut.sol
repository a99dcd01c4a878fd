# Solution of "Steep Cut": step action slot (action 0-7 skill, 8 nuke)
# source 7ba2c59484ab1762
# won at step 836 with 132 seconds left
80 7 0
278 5 0
333 4 0
