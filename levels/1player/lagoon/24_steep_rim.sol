# Solution of "Steep Rim": step action slot (action 0-7 skill, 8 nuke)
# source ae48d218226b6369
# won at step 1717 with 81 seconds left
37 2 0
412 5 1
558 7 1
741 6 1
1118 5 1
1297 5 1
