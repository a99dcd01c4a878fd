# Solution of "Steel and arrows": step action slot (action 0-7 skill, 8 nuke)
# source 1b6adfb75641aec6
# won at step 2599 with 149 seconds left; ends at step 2699 with 143 seconds left; narrowest action window 74 steps; trials won 20 and 20 of 20
517 7 0
998 6 0
