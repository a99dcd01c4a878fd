# Solution of "Blockers and miners": step action slot (action 0-7 skill, 8 nuke)
# source 4715b1c6c681e38a
# won at step 2701 with 203 seconds left; ends at step 3387 with 162 seconds left; narrowest action window 33 steps; trials won 20 and 20 of 20
57 3 0
718 6 1
3019 8 0
