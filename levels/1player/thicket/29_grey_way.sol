# Solution of "Grey Way": step action slot (action 0-7 skill, 8 nuke)
# source 26aab37cbe526aa9
# won at step 889 with 129 seconds left
37 2 0
446 7 1
589 5 1
