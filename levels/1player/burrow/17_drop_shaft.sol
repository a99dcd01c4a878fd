# Solution of "Drop shaft": step action slot (action 0-7 skill, 8 nuke)
# source 0f5faac2834afa58
# won at step 1616 with 87 seconds left; narrowest action window 78 steps; trials won 20 and 20 of 20
76 1 0
88 1 1
123 1 2
158 1 3
193 1 4
228 1 5
263 1 6
298 1 7
333 1 8
368 1 9
403 1 10
931 7 0
