# Solution of "Short Steps": step action slot (action 0-7 skill, 8 nuke)
# source c4dba7f3005be235
# won at step 835 with 132 seconds left
62 2 0
440 7 1
