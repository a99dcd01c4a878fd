# Solution of "Long Way": step action slot (action 0-7 skill, 8 nuke)
# source a561d9ca12b4fbfc
# won at step 602 with 86 seconds left
162 7 0
