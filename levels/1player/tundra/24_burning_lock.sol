# Solution of "Burning Lock": step action slot (action 0-7 skill, 8 nuke)
# source cb1b7f72fd180b01
# won at step 1184 with 112 seconds left
148 7 0
285 6 0
602 5 0
723 5 0
795 5 0
