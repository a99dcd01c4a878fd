# Solution of "Sunken Bend": step action slot (action 0-7 skill, 8 nuke)
# source 213fa851bbe22b18
# won at step 1182 with 52 seconds left
194 6 0
571 5 0
675 6 0
