# Solution of "Build, dig and bash": step action slot (action 0-7 skill, 8 nuke)
# source 0dbf42c65dfba8a1
# won at step 2600 with 149 seconds left; ends at step 2715 with 142 seconds left; narrowest action window 15 steps; trials won 20 and 18 of 20
371 4 0
902 7 0
1322 5 0
