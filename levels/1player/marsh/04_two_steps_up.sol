# Solution of "Two steps up": step action slot (action 0-7 skill, 8 nuke)
# source a5810e00cd335b9b
# won at step 2174 with 174 seconds left; ends at step 2648 with 146 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
489 4 0
818 4 0
