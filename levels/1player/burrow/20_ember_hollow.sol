# Solution of "Ember hollow": step action slot (action 0-7 skill, 8 nuke)
# source dd65828be6fb06b9
# won at step 1236 with 109 seconds left
73 0 0
232 4 0
375 5 1
523 4 0
