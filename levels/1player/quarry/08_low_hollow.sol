# Solution of "Low Hollow": step action slot (action 0-7 skill, 8 nuke)
# source f053ff155d1c7856
# won at step 582 with 87 seconds left
73 0 0
112 0 1
151 0 2
190 0 3
198 5 0
229 0 4
268 0 5
307 0 6
346 0 7
385 0 8
424 0 9
463 0 10
502 0 11
541 0 12
