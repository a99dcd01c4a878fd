# Solution of "Down under": step action slot (action 0-7 skill, 8 nuke)
# source 743e80989ad49e87
# won at step 557 with 89 seconds left
46 7 0
263 5 0
