# Solution of "High Rim": step action slot (action 0-7 skill, 8 nuke)
# source 2c544a4acb104b53
# won at step 1316 with 104 seconds left
42 0 0
199 4 0
326 5 1
497 6 0
