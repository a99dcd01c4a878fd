# Solution of "Twin Climb": step action slot (action 0-7 skill, 8 nuke)
# source 7f722211583bfc32
# won at step 1173 with 173 seconds left
37 2 0
385 7 1
546 6 1
922 5 1
