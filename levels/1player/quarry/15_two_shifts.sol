# Solution of "Two shifts": step action slot (action 0-7 skill, 8 nuke)
# source 7423f0eec570bc86
# won at step 1571 with 209 seconds left; ends at step 2439 with 158 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
125 7 1
177 4 0
429 4 0
902 5 1
