# Solution of "Down through the decks": step action slot (action 0-7 skill, 8 nuke)
# source 4cd12e6e8f44eb6f
# won at step 2436 with 278 seconds left; ends at step 4289 with 169 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
439 7 0
676 7 0
3921 8 0
