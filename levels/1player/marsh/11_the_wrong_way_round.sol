# Solution of "The wrong way round": step action slot (action 0-7 skill, 8 nuke)
# source 953c40cf1f40b3b4
# won at step 2165 with 174 seconds left; ends at step 2951 with 128 seconds left; narrowest action window 32 steps; trials won 20 and 20 of 20
82 3 0
419 5 1
1153 7 1
2583 8 0
