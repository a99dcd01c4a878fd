# Solution of "Two burrows": step action slot (action 0-7 skill, 8 nuke)
# source 87d415b9231cdf0a
# won at step 807 with 74 seconds left
233 7 0
422 5 0
