# Solution of "Quiet Rim": step action slot (action 0-7 skill, 8 nuke)
# source a4a5a3b58495ec7d
# won at step 795 with 75 seconds left
42 0 0
252 4 0
469 5 1
