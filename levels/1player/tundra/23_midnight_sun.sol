# Solution of "Midnight sun": step action slot (action 0-7 skill, 8 nuke)
# source 908e6a1e19ab40cb
# won at step 3233 with 171 seconds left; ends at step 3268 with 169 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
89 0 0
404 4 0
807 4 0
1086 4 0
1709 7 0
1744 7 1
