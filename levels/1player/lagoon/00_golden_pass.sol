# Solution of "Golden Pass": step action slot (action 0-7 skill, 8 nuke)
# source 71a4db3cdaba151c
# won at step 952 with 186 seconds left
139 7 0
290 4 0
546 7 0
