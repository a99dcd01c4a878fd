# Solution of "Hidden Rim": step action slot (action 0-7 skill, 8 nuke)
# source 442cf28e69a3b4c3
# won at step 962 with 125 seconds left
50 3 0
240 7 1
447 6 1
1252 8 0
