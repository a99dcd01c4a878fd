# Solution of "Steel roof": step action slot (action 0-7 skill, 8 nuke)
# source 69ceaf1f66d11e78
# won at step 635 with 204 seconds left
149 5 0
252 7 0
