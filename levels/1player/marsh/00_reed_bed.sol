# Solution of "Reed bed": step action slot (action 0-7 skill, 8 nuke)
# source 26ce65d5d49ea684
# won at step 2771 with 139 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
103 3 1
501 4 0
1180 7 0
1210 2 1
