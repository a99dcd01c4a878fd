# Solution of "Burning ground": step action slot (action 0-7 skill, 8 nuke)
# source 42e2bcb84ebde7a3
# won at step 3042 with 183 seconds left; ends at step 3104 with 179 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
117 3 1
323 7 0
634 4 0
693 2 1
1598 2 2
1993 5 0
