# Solution of "Deeper still": step action slot (action 0-7 skill, 8 nuke)
# source c816d4bf977a856f
# won at step 628 with 205 seconds left
184 7 0
406 7 0
