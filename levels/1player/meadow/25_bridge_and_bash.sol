# Solution of "Bridge and bash": step action slot (action 0-7 skill, 8 nuke)
# source aa9522e19a9e686e
# won at step 682 with 81 seconds left
75 0 0
237 4 0
357 5 1
539 5 0
