# Solution of "Stump stairs": step action slot (action 0-7 skill, 8 nuke)
# source 3691da05fab4bfdc
# won at step 2021 with 183 seconds left; ends at step 2440 with 158 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
177 4 0
791 4 1
1523 4 2
