# Solution of "Steel and arrows": step action slot (action 0-7 skill, 8 nuke)
# source 657e33a714a02318
# won at step 970 with 125 seconds left
173 5 0
302 6 0
