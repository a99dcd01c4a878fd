# Solution of "Down to the island": step action slot (action 0-7 skill, 8 nuke)
# source ef0fd80789bca131
# won at step 482 with 153 seconds left; ends at step 550 with 149 seconds left; narrowest action window 90 steps; trials won 20 and 20 of 20
79 1 0
111 1 1
154 1 2
197 1 3
330 7 0
