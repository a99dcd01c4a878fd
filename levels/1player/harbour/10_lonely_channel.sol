# Solution of "Lonely Channel": step action slot (action 0-7 skill, 8 nuke)
# source 5fc14e827b69fbdd
# won at step 584 with 147 seconds left
45 0 0
182 4 0
382 5 1
