# Solution of "Powder store": step action slot (action 0-7 skill, 8 nuke)
# source fcf166dba1b954ce
# won at step 1879 with 131 seconds left; ends at step 2100 with 118 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
323 2 0
791 7 1
1201 5 1
