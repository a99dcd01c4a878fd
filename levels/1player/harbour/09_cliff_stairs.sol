# Solution of "Cliff stairs": step action slot (action 0-7 skill, 8 nuke)
# source 39896535d70e046e
# won at step 3312 with 167 seconds left; ends at step 3418 with 161 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
90 1 0
91 1 1
160 1 3
172 1 2
253 1 4
281 1 6
286 1 5
326 1 7
352 1 8
392 1 9
434 1 11
439 1 10
539 1 12
557 1 13
577 1 14
642 1 15
667 1 16
776 4 0
1340 6 0
