# Solution of "Up and over": step action slot (action 0-7 skill, 8 nuke)
# source 6bf832f9fdb0e869
# won at step 299 with 44 seconds left
46 0 0
84 0 1
122 0 2
160 0 3
198 0 4
