# Solution of "Two trails": step action slot (action 0-7 skill, 8 nuke)
# source bb8d04aafa829982
# won at step 1501 with 153 seconds left; ends at step 2262 with 109 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
207 5 0
779 4 1
