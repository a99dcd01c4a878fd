# Solution of "Low Run": step action slot (action 0-7 skill, 8 nuke)
# source 639fac40777cd11b
# won at step 1094 with 57 seconds left
112 6 0
526 7 0
709 5 0
