# Solution of "Low Run": step action slot (action 0-7 skill, 8 nuke)
# source dd393e3804884d5d
# won at step 1020 with 62 seconds left
142 6 0
599 7 0
