# Solution of "Orchard's end": step action slot (action 0-7 skill, 8 nuke)
# source 4c615a110901d69b
# won at step 1529 with 332 seconds left; ends at step 3711 with 203 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 1 0
73 1 1
147 1 2
160 0 0
169 0 1
180 0 2
194 1 3
196 0 3
607 7 0
1038 7 0
3342 8 0
