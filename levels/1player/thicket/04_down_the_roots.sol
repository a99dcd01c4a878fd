# Solution of "Down the roots": step action slot (action 0-7 skill, 8 nuke)
# source eb13ef2bff969f45
# won at step 1752 with 139 seconds left; ends at step 1925 with 128 seconds left; narrowest action window 64 steps; trials won 20 and 20 of 20
74 6 0
