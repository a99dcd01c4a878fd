# Solution of "Caribou trail": step action slot (action 0-7 skill, 8 nuke)
# source 2b2fcf628d5843bb
# won at step 2842 with 134 seconds left; ends at step 2877 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
385 4 0
856 4 0
1365 6 0
1425 7 1
