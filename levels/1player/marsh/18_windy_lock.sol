# Solution of "Windy Lock": step action slot (action 0-7 skill, 8 nuke)
# source 54f0db8e3a78df9b
# won at step 959 with 65 seconds left
59 2 0
485 5 1
538 5 1
