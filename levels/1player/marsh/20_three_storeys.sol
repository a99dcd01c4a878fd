# Solution of "Three storeys": step action slot (action 0-7 skill, 8 nuke)
# source 4c0c42a5dac4b433
# won at step 5960 with 251 seconds left; ends at step 6080 with 244 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
987 7 0
2165 4 0
3929 7 0
4337 5 0
