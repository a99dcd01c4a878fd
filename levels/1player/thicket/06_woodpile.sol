# Solution of "Woodpile": step action slot (action 0-7 skill, 8 nuke)
# source bfee2663c288e6f2
# won at step 1377 with 161 seconds left; ends at step 2055 with 121 seconds left; narrowest action window 91 steps; trials won 20 and 20 of 20
111 7 0
840 7 1
