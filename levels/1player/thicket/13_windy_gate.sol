# Solution of "Windy Gate": step action slot (action 0-7 skill, 8 nuke)
# source 116172711bed657b
# won at step 663 with 143 seconds left
75 0 0
221 4 0
428 5 1
