# Solution of "Last Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 9fa870c9ec8fc769
# won at step 1354 with 162 seconds left
52 7 0
226 6 0
683 5 0
818 7 0
983 5 0
