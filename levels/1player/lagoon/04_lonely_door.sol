# Solution of "Lonely Door": step action slot (action 0-7 skill, 8 nuke)
# source 25dca50e7650edbd
# won at step 1025 with 181 seconds left
44 0 0
138 4 0
371 4 0
531 5 1
641 7 0
811 5 0
