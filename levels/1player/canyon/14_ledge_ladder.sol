# Solution of "Ledge ladder": step action slot (action 0-7 skill, 8 nuke)
# source 6706a8fda6b88fec
# won at step 3817 with 257 seconds left; ends at step 4199 with 235 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
810 6 0
2151 6 0
