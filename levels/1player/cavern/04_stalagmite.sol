# Solution of "Stalagmite": step action slot (action 0-7 skill, 8 nuke)
# source 19fb761f521ce3a2
# won at step 567 with 208 seconds left; ends at step 2041 with 122 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
98 0 0
130 0 1
162 0 2
1669 8 0
