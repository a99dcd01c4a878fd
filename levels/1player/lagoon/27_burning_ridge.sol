# Solution of "Burning Ridge": step action slot (action 0-7 skill, 8 nuke)
# source d693f3e7c9ecd259
# won at step 1477 with 95 seconds left
181 7 0
341 4 0
592 7 0
804 2 0
