# Solution of "Windy Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 2fa71e12c7928f06
# won at step 659 with 83 seconds left
73 7 0
269 5 0
332 4 0
