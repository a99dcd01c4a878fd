# Solution of "Molehill": step action slot (action 0-7 skill, 8 nuke)
# source 25fd7a734bb56f0b
# won at step 929 with 187 seconds left
124 6 0
434 6 0
