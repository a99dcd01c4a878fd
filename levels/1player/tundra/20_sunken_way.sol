# Solution of "Sunken Way": step action slot (action 0-7 skill, 8 nuke)
# source d8e29341d43eba87
# won at step 1471 with 35 seconds left
104 5 0
278 5 0
408 4 0
648 4 0
