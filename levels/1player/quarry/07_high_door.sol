# Solution of "High Door": step action slot (action 0-7 skill, 8 nuke)
# source b5c8882d0b2630cc
# won at step 871 with 70 seconds left
37 2 0
457 5 1
597 5 1
