# Solution of "Blockers and miners": step action slot (action 0-7 skill, 8 nuke)
# source 1c7535fdfe5167df
# won at step 2701 with 143 seconds left; narrowest action window 33 steps; trials won 20 and 20 of 20
57 3 0
718 6 1
3019 8 0
