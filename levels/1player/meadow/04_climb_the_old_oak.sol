# Solution of "Climb the old oak": step action slot (action 0-7 skill, 8 nuke)
# source a843efcff1b7d3ef
# won at step 673 with 202 seconds left; ends at step 2186 with 113 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
195 0 0
238 0 1
281 0 2
324 0 3
1818 8 0
