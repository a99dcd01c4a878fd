# Solution of "Low Chute": step action slot (action 0-7 skill, 8 nuke)
# source af23cfa8f9c54300
# won at step 983 with 124 seconds left
238 7 0
461 6 0
