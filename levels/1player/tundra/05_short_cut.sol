# Solution of "Short Cut": step action slot (action 0-7 skill, 8 nuke)
# source 2aa7fe229a9ae8a1
# won at step 1806 with 75 seconds left
76 0 0
202 4 0
429 5 1
491 6 0
958 6 0
1393 4 0
