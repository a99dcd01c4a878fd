# Solution of "Shifting Spur": step action slot (action 0-7 skill, 8 nuke)
# source cf56465375c93378
# won at step 1121 with 116 seconds left
190 5 0
360 6 0
