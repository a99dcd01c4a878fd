# Solution of "Bitter Door": step action slot (action 0-7 skill, 8 nuke)
# source 1880d4921d69b37a
# won at step 1146 with 114 seconds left
74 0 0
259 4 0
523 4 0
706 5 1
781 4 0
