# Solution of "Quiet Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 728f560d3c63c6db
# won at step 1618 with 146 seconds left
42 0 0
226 4 0
498 4 0
779 4 0
971 5 1
1073 5 0
