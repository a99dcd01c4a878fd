# Solution of "Grey Spur": step action slot (action 0-7 skill, 8 nuke)
# source 237b902ac05ac32b
# won at step 1494 with 154 seconds left
37 2 0
364 4 1
652 7 1
849 6 1
