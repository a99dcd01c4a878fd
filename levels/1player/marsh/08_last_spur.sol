# Solution of "Last Spur": step action slot (action 0-7 skill, 8 nuke)
# source fca556d443684ce0
# won at step 715 with 80 seconds left
137 2 0
332 7 1
