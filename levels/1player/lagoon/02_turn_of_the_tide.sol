# Solution of "Turn of the tide": step action slot (action 0-7 skill, 8 nuke)
# source 62bbf018d280ef7c
# won at step 941 with 186 seconds left; ends at step 1629 with 146 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
211 3 0
1261 8 0
