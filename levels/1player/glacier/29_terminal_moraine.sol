# Solution of "Terminal moraine": step action slot (action 0-7 skill, 8 nuke)
# source 8cccf91bf96a9972
# won at step 3163 with 176 seconds left; ends at step 3405 with 161 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
178 4 0
432 4 3
686 4 6
960 4 9
1158 5 12
1512 4 15
1786 4 18
2037 4 21
