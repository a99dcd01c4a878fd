# Solution of "Two crews": step action slot (action 0-7 skill, 8 nuke)
# source bfcb93fbdbf3e3fd
# won at step 1512 with 213 seconds left; ends at step 1952 with 187 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
116 7 1
129 7 0
542 4 0
960 4 1
