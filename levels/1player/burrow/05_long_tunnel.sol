# Solution of "Long tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 4cfdc3239af2cd2b
# won at step 652 with 83 seconds left
202 5 0
260 5 0
351 5 0
