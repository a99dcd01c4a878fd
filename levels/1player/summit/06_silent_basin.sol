# Solution of "Silent Basin": step action slot (action 0-7 skill, 8 nuke)
# source 766f92259fd47acb
# won at step 966 with 125 seconds left
50 7 0
270 7 0
472 7 0
628 5 0
