# Solution of "Meadow's end": step action slot (action 0-7 skill, 8 nuke)
# source 058f0df3ce1c6ff0
# won at step 1788 with 256 seconds left; ends at step 3356 with 164 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
544 0 0
545 1 0
587 0 1
588 1 1
630 0 2
631 1 2
673 0 3
674 1 3
716 0 4
717 1 4
759 0 5
760 1 5
945 5 1
1579 7 1
2987 8 0
