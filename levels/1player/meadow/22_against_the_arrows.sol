# Solution of "Against the arrows": step action slot (action 0-7 skill, 8 nuke)
# source 2245366c7fa2022a
# won at step 1811 with 75 seconds left; narrowest action window 51 steps; trials won 20 and 20 of 20
723 6 0
