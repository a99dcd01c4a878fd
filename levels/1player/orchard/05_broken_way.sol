# Solution of "Broken Way": step action slot (action 0-7 skill, 8 nuke)
# source 6a85cac91ac974dd
# won at step 1261 with 107 seconds left
37 2 0
419 6 1
844 7 1
