# Solution of "Turn and dig": step action slot (action 0-7 skill, 8 nuke)
# source aea25c3fa7cd8b3f
# won at step 553 with 89 seconds left
48 3 0
225 7 1
881 8 0
