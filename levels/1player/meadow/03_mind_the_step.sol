# Solution of "Mind the step": step action slot (action 0-7 skill, 8 nuke)
# source 204a8a62d7709852
# won at step 467 with 154 seconds left
123 4 0
