# Solution of "Frozen Gap": step action slot (action 0-7 skill, 8 nuke)
# source f971cd54ab0244ff
# won at step 1244 with 108 seconds left
56 7 0
329 7 0
554 6 0
998 5 0
