# Solution of "Misty Way": step action slot (action 0-7 skill, 8 nuke)
# source 6d1f277bad8291d5
# won at step 978 with 124 seconds left
76 7 0
320 4 0
539 5 0
