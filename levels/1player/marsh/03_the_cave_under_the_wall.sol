# Solution of "The cave under the wall": step action slot (action 0-7 skill, 8 nuke)
# source 8671d8f0d2defc99
# won at step 1883 with 131 seconds left; ends at step 2008 with 123 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
385 6 0
