# Solution of "Under the shelf": step action slot (action 0-7 skill, 8 nuke)
# source 8daef4a6c42e52c7
# won at step 3078 with 181 seconds left; ends at step 3166 with 175 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
371 6 0
1809 5 0
