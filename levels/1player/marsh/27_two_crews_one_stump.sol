# Solution of "Two crews, one stump": step action slot (action 0-7 skill, 8 nuke)
# source 16d45764bc5540cc
# won at step 2066 with 120 seconds left; ends at step 2203 with 112 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
380 3 2
388 4 0
488 7 1
730 5 1
748 4 0
948 2 2
