# Solution of "Forgotten Run": step action slot (action 0-7 skill, 8 nuke)
# source 846650fbe5a21894
# won at step 1564 with 90 seconds left
66 2 0
326 7 1
497 5 1
622 5 1
707 4 1
