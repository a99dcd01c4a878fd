# Solution of "Grey Terrace": step action slot (action 0-7 skill, 8 nuke)
# source f8070b14163fd24a
# won at step 1477 with 95 seconds left
37 2 0
407 4 1
622 6 1
1016 5 1
