# Solution of "Crooked Run": step action slot (action 0-7 skill, 8 nuke)
# source 049b0af7fe6cd060
# won at step 942 with 126 seconds left
177 4 0
399 4 0
