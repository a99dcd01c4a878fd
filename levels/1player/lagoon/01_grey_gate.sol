# Solution of "Grey Gate": step action slot (action 0-7 skill, 8 nuke)
# source 81c8b087b73670c9
# won at step 1071 with 119 seconds left
78 7 0
278 7 0
455 6 0
890 5 0
