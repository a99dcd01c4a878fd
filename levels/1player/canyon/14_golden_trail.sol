# Solution of "Golden Trail": step action slot (action 0-7 skill, 8 nuke)
# source ba4d89b35466bd7d
# won at step 864 with 191 seconds left
76 0 0
98 0 1
120 0 2
142 0 3
164 0 4
186 0 5
199 5 0
208 0 6
230 0 7
252 0 8
274 0 9
296 0 10
301 7 0
318 0 11
340 0 12
362 0 13
384 0 14
406 0 15
428 0 16
450 0 17
518 7 0
