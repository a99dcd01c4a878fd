# Solution of "Cavern's end": step action slot (action 0-7 skill, 8 nuke)
# source 618b91b7456d679e
# won at step 3201 with 233 seconds left; ends at step 3914 with 191 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
116 3 1
541 7 0
887 4 0
1205 4 0
1474 5 0
1671 2 1
2910 0 2
2942 0 3
2974 0 4
3006 0 5
3540 8 0
