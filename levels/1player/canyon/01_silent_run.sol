# Solution of "Silent Run": step action slot (action 0-7 skill, 8 nuke)
# source 7de32bc97145ea3d
# won at step 788 with 135 seconds left
50 3 0
160 7 1
352 4 1
1077 8 0
