# Solution of "Hidden Steps": step action slot (action 0-7 skill, 8 nuke)
# source 4a2d4142a053f018
# won at step 875 with 70 seconds left
216 7 0
428 2 0
