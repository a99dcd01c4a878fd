# Solution of "Split camp": step action slot (action 0-7 skill, 8 nuke)
# source 173c826b24dcf105
# won at step 1218 with 170 seconds left; ends at step 2289 with 107 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
120 7 0
122 3 1
296 7 3
411 5 0
448 7 3
1921 8 0
