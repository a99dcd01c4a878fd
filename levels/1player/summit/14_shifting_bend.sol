# Solution of "Shifting Bend": step action slot (action 0-7 skill, 8 nuke)
# source 8bd1b6e48ca6283f
# won at step 985 with 64 seconds left
210 5 0
342 7 0
561 7 0
745 5 0
