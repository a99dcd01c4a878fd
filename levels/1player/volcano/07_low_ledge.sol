# Solution of "Low Ledge": step action slot (action 0-7 skill, 8 nuke)
# source c13a6827c463b17e
# won at step 1063 with 119 seconds left
168 7 0
304 6 0
742 5 0
818 5 0
