# Solution of "Reef tower": step action slot (action 0-7 skill, 8 nuke)
# source 8c19fec7ddd5d430
# won at step 4329 with 227 seconds left; ends at step 4465 with 219 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
633 4 0
2235 4 2
2477 4 4
