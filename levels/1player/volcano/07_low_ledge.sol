# Solution of "Low Ledge": step action slot (action 0-7 skill, 8 nuke)
# source f0195da95020d9cd
# won at step 2000 with 64 seconds left
165 6 0
636 7 0
836 2 0
1243 5 1
