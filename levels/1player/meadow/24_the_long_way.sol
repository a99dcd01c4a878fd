# Solution of "The long way": step action slot (action 0-7 skill, 8 nuke)
# source a851017c1cf61833
# won at step 887 with 249 seconds left
92 5 0
260 7 0
441 4 0
