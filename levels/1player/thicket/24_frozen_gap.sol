# Solution of "Frozen Gap": step action slot (action 0-7 skill, 8 nuke)
# source 24aba52f1d32c96e
# won at step 742 with 138 seconds left
56 7 0
250 5 0
399 5 0
