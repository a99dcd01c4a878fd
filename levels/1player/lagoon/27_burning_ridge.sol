# Solution of "Burning Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 89343a431dcff750
# won at step 997 with 123 seconds left
156 7 0
325 6 0
707 4 0
