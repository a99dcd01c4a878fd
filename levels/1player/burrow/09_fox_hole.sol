# Solution of "Fox hole": step action slot (action 0-7 skill, 8 nuke)
# source 3b4e7265143500cf
# won at step 641 with 144 seconds left
37 2 0
370 5 1
