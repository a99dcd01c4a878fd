# Solution of "Rime": step action slot (action 0-7 skill, 8 nuke)
# source ab262bc125022c9b
# won at step 2376 with 102 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
371 7 0
745 6 0
1440 4 0
