# Solution of "Sunken Bend": step action slot (action 0-7 skill, 8 nuke)
# source d4ba9bd10f2b257d
# won at step 1610 with 87 seconds left
194 6 0
571 5 0
675 6 0
1051 2 0
