# Solution of "Short Rim": step action slot (action 0-7 skill, 8 nuke)
# source 9a232db612201e9d
# won at step 775 with 76 seconds left
58 7 0
308 7 0
522 7 0
