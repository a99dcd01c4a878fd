# Solution of "Forgotten Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 20c44a10932e0ceb
# won at step 1056 with 119 seconds left
59 2 0
511 4 1
