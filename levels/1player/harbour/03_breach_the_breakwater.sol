# Solution of "Breach the breakwater": step action slot (action 0-7 skill, 8 nuke)
# source f21478efb6bdb0dc
# won at step 2859 with 133 seconds left; ends at step 2995 with 125 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
911 5 0
