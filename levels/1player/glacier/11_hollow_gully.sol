# Solution of "Hollow Gully": step action slot (action 0-7 skill, 8 nuke)
# source 9ce06da23de06791
# won at step 936 with 67 seconds left
142 6 0
493 6 0
