# Solution of "Golden Trail": step action slot (action 0-7 skill, 8 nuke)
# source efaac06d0c54bec2
# won at step 1164 with 113 seconds left
76 0 0
98 0 1
120 0 2
142 0 3
164 0 4
186 0 5
208 0 6
230 0 7
233 5 0
252 0 8
274 0 9
296 0 10
318 0 11
340 0 12
360 7 0
362 0 13
384 0 14
406 0 15
428 0 16
450 0 17
587 6 0
