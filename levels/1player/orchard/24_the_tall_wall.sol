# Solution of "The tall wall": step action slot (action 0-7 skill, 8 nuke)
# source 9447a8485063038e
# won at step 1215 with 230 seconds left; ends at step 2697 with 143 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 1 0
109 1 1
147 1 2
160 0 0
169 0 1
180 0 2
194 1 3
196 0 3
2328 8 0
