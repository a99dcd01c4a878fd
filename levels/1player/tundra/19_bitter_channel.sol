# Solution of "Bitter Channel": step action slot (action 0-7 skill, 8 nuke)
# source 073bbf27685857c8
# won at step 1839 with 133 seconds left
74 0 0
214 4 0
464 4 0
722 4 0
955 4 0
1221 4 0
1232 5 1
