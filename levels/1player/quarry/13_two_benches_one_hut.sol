# Solution of "Two benches, one hut": step action slot (action 0-7 skill, 8 nuke)
# source 568c7eea7a829b36
# won at step 2386 with 221 seconds left; ends at step 2912 with 190 seconds left; narrowest action window 30 steps; trials won 20 and 20 of 20
90 7 0
122 7 1
945 5 1
