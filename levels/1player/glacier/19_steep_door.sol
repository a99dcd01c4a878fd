# Solution of "Steep Door": step action slot (action 0-7 skill, 8 nuke)
# source f1808415a0e567bc
# won at step 1413 with 98 seconds left
45 0 0
176 4 0
412 4 0
706 4 0
883 5 1
980 5 0
