# Solution of "Grey Way": step action slot (action 0-7 skill, 8 nuke)
# source f9ed3841f7f434dd
# won at step 1102 with 117 seconds left
37 2 0
484 7 1
672 7 1
