# Solution of "Snow cornice": step action slot (action 0-7 skill, 8 nuke)
# source 4ce08ab49a934479
# won at step 2989 with 186 seconds left; ends at step 3220 with 172 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
295 5 0
730 7 0
1142 5 0
