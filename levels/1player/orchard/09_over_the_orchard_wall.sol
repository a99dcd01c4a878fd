# Solution of "Over the orchard wall": step action slot (action 0-7 skill, 8 nuke)
# source ded86cb053cb635c
# won at step 573 with 208 seconds left; ends at step 2082 with 119 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
51 0 0
89 0 1
127 0 2
165 0 3
1713 8 0
