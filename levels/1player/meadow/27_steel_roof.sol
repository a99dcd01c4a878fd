# Solution of "Steel roof": step action slot (action 0-7 skill, 8 nuke)
# source d9a6aac54329e7ca
# won at step 739 with 78 seconds left
198 5 0
354 7 0
