# Solution of "Back under the bank": step action slot (action 0-7 skill, 8 nuke)
# source cc7583102c53b7ab
# won at step 2464 with 157 seconds left; ends at step 2620 with 147 seconds left; narrowest action window 31 steps; trials won 20 and 20 of 20
443 7 0
1259 5 0
