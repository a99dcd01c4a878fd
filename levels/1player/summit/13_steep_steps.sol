# Solution of "Steep Steps": step action slot (action 0-7 skill, 8 nuke)
# source fe4db1065368cdbb
# won at step 1541 with 91 seconds left
45 0 0
215 4 0
385 5 1
472 2 0
813 7 1
1044 5 1
