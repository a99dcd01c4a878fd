# Solution of "Sett": step action slot (action 0-7 skill, 8 nuke)
# source 08948e7935d558fd
# won at step 1857 with 132 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
96 0 0
131 0 1
166 0 2
201 0 3
236 0 4
271 0 5
306 0 6
341 0 7
376 0 8
411 0 9
1012 5 0
