# Solution of "Burrow down": step action slot (action 0-7 skill, 8 nuke)
# source 52f9ef5e8bde25e3
# won at step 577 with 88 seconds left
47 7 0
304 7 0
