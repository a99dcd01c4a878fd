# Solution of "Three caves down": step action slot (action 0-7 skill, 8 nuke)
# source c5cca4b89bf48e33
# won at step 2699 with 323 seconds left; ends at step 4171 with 236 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
910 7 0
2183 7 0
3801 8 0
