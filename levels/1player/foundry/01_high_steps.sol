# Solution of "High Steps": step action slot (action 0-7 skill, 8 nuke)
# source 393fcd7e55104272
# won at step 1227 with 109 seconds left
61 2 0
437 4 1
685 5 1
802 4 1
