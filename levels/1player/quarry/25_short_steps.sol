# Solution of "Short Steps": step action slot (action 0-7 skill, 8 nuke)
# source 4177e3e326e7608d
# won at step 1094 with 117 seconds left
62 2 0
452 7 1
719 7 1
