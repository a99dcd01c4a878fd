# Solution of "Sump": step action slot (action 0-7 skill, 8 nuke)
# source 0a27b2f8bb90fd63
# won at step 2951 with 128 seconds left; ends at step 3057 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
82 1 0
125 1 1
126 1 2
185 1 3
195 1 4
234 1 5
296 1 7
307 1 6
373 1 8
406 1 10
407 1 9
456 1 11
526 1 12
537 1 14
553 1 13
554 4 0
603 1 15
649 1 17
656 1 16
697 1 18
747 1 19
785 1 20
805 1 21
1037 6 0
1651 5 0
