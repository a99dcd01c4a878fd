# Solution of "Last Gate": step action slot (action 0-7 skill, 8 nuke)
# source f79eed0e53957d02
# won at step 1150 with 54 seconds left
50 3 0
155 5 1
215 5 1
340 7 1
567 7 1
1402 8 0
