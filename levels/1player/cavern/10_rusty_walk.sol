# Solution of "Rusty Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5c7375c6fc7cc1fd
# won at step 1241 with 49 seconds left
186 2 0
344 6 1
799 5 1
