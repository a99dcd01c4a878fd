# Solution of "Silent Bend": step action slot (action 0-7 skill, 8 nuke)
# source e99b44ab216a03d1
# won at step 1042 with 60 seconds left
42 0 0
213 4 0
387 5 1
526 7 0
694 2 0
