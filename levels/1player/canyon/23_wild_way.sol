# Solution of "Wild Way": step action slot (action 0-7 skill, 8 nuke)
# source 4c2a12ac99eb7d0a
# won at step 2015 with 123 seconds left
42 0 0
75 0 1
110 0 2
143 0 3
178 0 4
186 6 0
211 0 5
246 0 6
279 0 7
314 0 8
347 0 9
382 0 10
415 0 11
450 0 12
483 0 13
518 0 14
586 4 0
875 6 0
