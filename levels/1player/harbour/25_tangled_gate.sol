# Solution of "Tangled Gate": step action slot (action 0-7 skill, 8 nuke)
# source dc1a092a954c029a
# won at step 725 with 139 seconds left
79 7 0
267 5 0
331 7 0
