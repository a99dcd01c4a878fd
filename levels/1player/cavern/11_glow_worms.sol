# Solution of "Glow worms": step action slot (action 0-7 skill, 8 nuke)
# source 1f4c8d4c285125eb
# won at step 3405 with 161 seconds left; ends at step 3459 with 158 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
213 6 0
766 7 0
1025 6 0
1910 2 1
2266 5 0
