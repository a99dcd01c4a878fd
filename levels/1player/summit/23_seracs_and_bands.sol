# Solution of "Seracs and bands": step action slot (action 0-7 skill, 8 nuke)
# source 4dae7e111890a87a
# won at step 3685 with 205 seconds left; ends at step 3761 with 200 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
322 3 1
458 7 0
694 7 0
877 4 0
1226 6 0
1471 4 0
1742 4 0
2021 4 0
2218 2 1
