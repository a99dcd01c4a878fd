# Solution of "Anchor chain": step action slot (action 0-7 skill, 8 nuke)
# source 56ba9a4d24ddc759
# won at step 1945 with 187 seconds left; ends at step 2579 with 150 seconds left; narrowest action window 58 steps; trials won 20 and 20 of 20
46 0 0
125 0 1
133 0 2
169 0 3
223 0 5
235 0 4
266 0 6
313 0 7
326 0 8
379 0 9
448 0 10
465 0 12
470 0 11
532 0 13
555 0 14
593 0 15
637 0 16
679 6 0
1447 7 0
2302 8 0
