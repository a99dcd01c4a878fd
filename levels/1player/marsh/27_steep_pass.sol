# Solution of "Steep Pass": step action slot (action 0-7 skill, 8 nuke)
# source a3e2f4d22699bb7e
# won at step 1113 with 116 seconds left
37 2 0
388 6 1
832 7 1
