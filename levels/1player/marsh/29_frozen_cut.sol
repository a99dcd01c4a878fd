# Solution of "Frozen Cut": step action slot (action 0-7 skill, 8 nuke)
# source e4739fab25e83b01
# won at step 1456 with 96 seconds left
74 0 0
214 4 0
499 4 0
728 5 1
809 6 0
1158 4 0
