# Solution of "Golden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 17780290145174aa
# won at step 1079 with 118 seconds left
144 6 0
622 5 0
668 5 0
725 5 0
