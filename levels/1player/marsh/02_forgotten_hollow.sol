# Solution of "Forgotten Hollow": step action slot (action 0-7 skill, 8 nuke)
# source a0b07cc0a3e9813f
# won at step 805 with 134 seconds left
75 0 0
166 4 0
364 5 1
452 7 0
