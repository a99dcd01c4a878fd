# Solution of "Sea cave": step action slot (action 0-7 skill, 8 nuke)
# source bccd065af8b8daa4
# won at step 2578 with 150 seconds left; ends at step 2607 with 148 seconds left; narrowest action window 0 steps; trials won 20 and 20 of 20
322 7 0
722 6 0
1269 5 0
1833 2 1
