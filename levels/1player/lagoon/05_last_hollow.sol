# Solution of "Last Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 881346001e35d813
# won at step 1059 with 59 seconds left
139 7 0
307 5 0
454 5 0
