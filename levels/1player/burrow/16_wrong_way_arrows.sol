# Solution of "Wrong way arrows": step action slot (action 0-7 skill, 8 nuke)
# source d118b4b81d74d9d8
# won at step 2491 with 155 seconds left; ends at step 2591 with 149 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
472 5 0
989 6 0
