# Solution of "Fox hole": step action slot (action 0-7 skill, 8 nuke)
# source 4d76af573564cd7b
# won at step 763 with 77 seconds left
37 2 0
397 5 1
