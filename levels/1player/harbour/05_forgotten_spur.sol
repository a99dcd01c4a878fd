# Solution of "Forgotten Spur": step action slot (action 0-7 skill, 8 nuke)
# source c9f9aa5715d848a1
# won at step 636 with 84 seconds left
43 0 0
164 4 0
369 5 1
425 5 0
