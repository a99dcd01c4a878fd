# Solution of "Quiet Gap": step action slot (action 0-7 skill, 8 nuke)
# source 05e6a3b28d73dec7
# won at step 1204 with 111 seconds left
43 0 0
222 4 0
496 4 0
669 5 1
773 6 0
