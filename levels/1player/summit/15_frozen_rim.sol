# Solution of "Frozen Rim": step action slot (action 0-7 skill, 8 nuke)
# source 76a57528fa89e11a
# won at step 1613 with 87 seconds left
78 7 0
283 6 0
580 6 0
1018 5 0
1167 5 0
