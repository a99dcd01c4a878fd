# Solution of "Short Rim": step action slot (action 0-7 skill, 8 nuke)
# source 51aae6167af6e63d
# won at step 608 with 146 seconds left
88 7 0
308 7 0
