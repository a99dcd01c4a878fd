# Solution of "Hollow Gap": step action slot (action 0-7 skill, 8 nuke)
# source 88a7878f8e6cb023
# won at step 1456 with 156 seconds left
86 6 0
495 5 0
610 6 0
910 5 0
1042 4 0
