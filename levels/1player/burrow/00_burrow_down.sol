# Solution of "Burrow down": step action slot (action 0-7 skill, 8 nuke)
# source ecef2d1ab367ae69
# won at step 575 with 148 seconds left
47 7 0
302 7 0
