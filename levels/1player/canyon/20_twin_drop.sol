# Solution of "Twin Drop": step action slot (action 0-7 skill, 8 nuke)
# source 9fba50c7305b2692
# won at step 1715 with 141 seconds left
45 0 0
186 4 0
414 5 1
494 4 0
776 6 0
