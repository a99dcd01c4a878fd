# Solution of "Silent Way": step action slot (action 0-7 skill, 8 nuke)
# source 43292b30c59019b6
# won at step 1312 with 104 seconds left
76 0 0
215 4 0
525 4 0
661 5 1
804 5 0
926 7 0
