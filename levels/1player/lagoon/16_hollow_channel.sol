# Solution of "Hollow Channel": step action slot (action 0-7 skill, 8 nuke)
# source d4d8ce14ddc44100
# won at step 2019 with 123 seconds left
41 0 0
58 0 1
75 0 2
92 0 3
109 0 4
126 0 5
143 0 6
160 0 7
177 0 8
194 0 9
211 0 10
228 0 11
232 6 0
245 0 12
262 0 13
279 0 14
296 0 15
313 0 16
330 0 17
587 6 0
948 5 0
1059 4 0
2271 8 0
