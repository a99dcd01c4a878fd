# Solution of "Low Run": step action slot (action 0-7 skill, 8 nuke)
# source 0ecfdd189baa804d
# won at step 675 with 142 seconds left
124 5 0
178 4 0
