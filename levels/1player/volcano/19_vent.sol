# Solution of "Vent": step action slot (action 0-7 skill, 8 nuke)
# source 745a08d263721b41
# won at step 3186 with 174 seconds left; ends at step 3214 with 173 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
60 0 0
384 6 0
964 4 0
1423 7 0
1732 4 0
1769 7 1
