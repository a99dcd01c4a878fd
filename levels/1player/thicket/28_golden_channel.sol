# Solution of "Golden Channel": step action slot (action 0-7 skill, 8 nuke)
# source 80786f49128e2411
# won at step 914 with 128 seconds left
154 5 0
275 6 0
