# Solution of "Grey Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 2ae8965490220b72
# won at step 882 with 70 seconds left
71 7 0
358 2 0
