# Solution of "Hot floor": step action slot (action 0-7 skill, 8 nuke)
# source 2b6df3b108602804
# won at step 630 with 145 seconds left
42 0 0
180 4 0
417 5 1
