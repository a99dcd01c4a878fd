# Solution of "Low Lock": step action slot (action 0-7 skill, 8 nuke)
# source b620a3d2186ac8bf
# won at step 1200 with 51 seconds left
51 3 0
163 5 1
266 6 1
806 7 1
1472 8 0
