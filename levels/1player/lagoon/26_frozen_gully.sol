# Solution of "Frozen Gully": step action slot (action 0-7 skill, 8 nuke)
# source 89026a29d1e437e4
# won at step 1007 with 122 seconds left
74 0 0
204 4 0
452 4 0
652 5 1
684 4 0
