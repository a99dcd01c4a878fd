# Solution of "Two shifts": step action slot (action 0-7 skill, 8 nuke)
# source 40df827fd0386e31
# won at step 2121 with 177 seconds left; ends at step 2607 with 148 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
245 7 0
506 4 0
682 7 1
944 4 1
