# Solution of "Silent Way": step action slot (action 0-7 skill, 8 nuke)
# source 1218bedf130fa2c7
# won at step 1045 with 60 seconds left
76 0 0
215 4 0
356 5 1
526 5 0
665 7 0
