# Solution of "Fire walk": step action slot (action 0-7 skill, 8 nuke)
# source fed852a770bcc152
# won at step 2057 with 421 seconds left; ends at step 3605 with 330 seconds left; narrowest action window 33 steps; trials won 20 and 20 of 20
52 1 0
77 0 0
493 5 0
494 0 1
507 1 1
508 0 2
524 1 2
525 0 3
541 1 3
542 0 4
558 1 4
559 0 5
575 1 5
576 0 6
592 1 6
593 0 7
609 1 7
610 0 8
626 1 8
627 0 9
643 1 9
644 0 10
660 1 10
3235 8 0
