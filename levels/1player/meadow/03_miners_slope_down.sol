# Solution of "Miners slope down": step action slot (action 0-7 skill, 8 nuke)
# source fc5b1527d112b470
# won at step 2822 with 136 seconds left; ends at step 2878 with 132 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
710 6 0
