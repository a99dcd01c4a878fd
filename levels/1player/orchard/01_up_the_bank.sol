# Solution of "Up the bank": step action slot (action 0-7 skill, 8 nuke)
# source 057a43bee6386088
# won at step 1142 with 114 seconds left; ends at step 1257 with 108 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
233 4 0
