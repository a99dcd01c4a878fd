# Solution of "Harbour's end": step action slot (action 0-7 skill, 8 nuke)
# source cbc281c93b479113
# won at step 4204 with 174 seconds left; ends at step 4293 with 169 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
183 3 1
200 4 0
447 4 0
694 4 0
941 4 0
1188 4 0
1435 4 0
1895 4 0
2812 2 1
