# Solution of "Warren": step action slot (action 0-7 skill, 8 nuke)
# source f77ff89bce313983
# won at step 757 with 197 seconds left
137 7 0
282 5 0
459 7 0
