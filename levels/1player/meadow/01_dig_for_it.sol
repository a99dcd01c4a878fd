# Solution of "Dig for it": step action slot (action 0-7 skill, 8 nuke)
# source b79a9a08265a320f
# won at step 387 with 39 seconds left
192 7 0
