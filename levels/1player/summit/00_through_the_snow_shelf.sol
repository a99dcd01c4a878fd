# Solution of "Through the snow shelf": step action slot (action 0-7 skill, 8 nuke)
# source f7dcd7cb7a545f88
# won at step 866 with 191 seconds left; ends at step 2173 with 114 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
143 7 0
1918 8 0
