# Solution of "Bitter Walk": step action slot (action 0-7 skill, 8 nuke)
# source 0a5ff048440e3540
# won at step 1152 with 114 seconds left
72 0 0
227 4 0
541 4 0
681 5 1
794 4 0
