# Solution of "Turn and mine": step action slot (action 0-7 skill, 8 nuke)
# source a5e42e5c31e05fc1
# won at step 2146 with 175 seconds left; ends at step 2784 with 138 seconds left; narrowest action window 87 steps; trials won 20 and 20 of 20
146 3 0
465 6 1
874 7 1
2416 8 0
