# Solution of "Misty Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 6cce58331811ad12
# won at step 994 with 123 seconds left
72 7 0
259 5 0
434 7 0
647 7 0
