# Solution of "Two galleries": step action slot (action 0-7 skill, 8 nuke)
# source 5a58e999f9a4a09d
# won at step 2026 with 182 seconds left; ends at step 2610 with 148 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
557 5 0
901 7 0
