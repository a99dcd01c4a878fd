# Solution of "Hollow Cut": step action slot (action 0-7 skill, 8 nuke)
# source 64eb3544df981bad
# won at step 721 with 79 seconds left
182 7 0
358 7 0
