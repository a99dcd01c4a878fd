# Solution of "Turn, dig and bash": step action slot (action 0-7 skill, 8 nuke)
# source f04a94ffe83efd2e
# won at step 2613 with 208 seconds left; ends at step 3357 with 164 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
218 3 0
687 7 2
964 5 4
2989 8 0
