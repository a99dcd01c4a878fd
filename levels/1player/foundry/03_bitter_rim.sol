# Solution of "Bitter Rim": step action slot (action 0-7 skill, 8 nuke)
# source 8733acdad40c1fdd
# won at step 828 with 133 seconds left
44 0 0
195 4 0
436 6 0
457 5 1
