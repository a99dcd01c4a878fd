# Solution of "Last Den": step action slot (action 0-7 skill, 8 nuke)
# source 773d4a795f57fa88
# won at step 1158 with 53 seconds left
84 7 0
327 7 0
489 5 0
609 5 0
731 7 0
