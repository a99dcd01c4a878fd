# Solution of "Restless Gap": step action slot (action 0-7 skill, 8 nuke)
# source 88e697aee71ddbd2
# won at step 634 with 84 seconds left
226 4 0
