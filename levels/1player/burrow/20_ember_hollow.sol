# Solution of "Ember hollow": step action slot (action 0-7 skill, 8 nuke)
# source ae16aa4089bb1cb0
# won at step 988 with 183 seconds left
73 0 0
191 4 0
375 5 1
443 4 0
