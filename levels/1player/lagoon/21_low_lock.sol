# Solution of "Low Lock": step action slot (action 0-7 skill, 8 nuke)
# source 5c5701fe458301b0
# won at step 638 with 84 seconds left
51 3 0
126 5 1
211 7 1
364 5 1
906 8 0
