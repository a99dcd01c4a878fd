# Solution of "Tangled Run": step action slot (action 0-7 skill, 8 nuke)
# source a1796786b0359fd9
# won at step 926 with 127 seconds left
81 7 0
278 5 0
349 6 0
