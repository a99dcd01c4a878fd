# Solution of "Down through the farm": step action slot (action 0-7 skill, 8 nuke)
# source abc71cea7d414aba
# won at step 2792 with 197 seconds left; ends at step 3426 with 160 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
178 3 0
646 7 2
720 7 2
790 7 2
3058 8 0
