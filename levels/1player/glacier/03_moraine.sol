# Solution of "Moraine": step action slot (action 0-7 skill, 8 nuke)
# source 191ea6308fb76ee6
# won at step 2639 with 146 seconds left; ends at step 2676 with 144 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
542 4 0
1162 7 0
1201 7 1
