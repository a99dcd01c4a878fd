# Solution of "Restless Drop": step action slot (action 0-7 skill, 8 nuke)
# source 435258011468c433
# won at step 723 with 79 seconds left
51 3 0
209 6 1
1055 8 0
