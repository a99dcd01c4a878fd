# Solution of "Frozen Gap": step action slot (action 0-7 skill, 8 nuke)
# source edeb9effbdbdd670
# won at step 1165 with 113 seconds left
56 7 0
329 7 0
554 6 0
