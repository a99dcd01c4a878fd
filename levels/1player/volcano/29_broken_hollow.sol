# Solution of "Broken Hollow": step action slot (action 0-7 skill, 8 nuke)
# source f80c843a0e3f08e8
# won at step 1426 with 158 seconds left
163 7 0
325 5 0
367 4 0
609 4 0
886 7 0
