# Solution of "Restless Rim": step action slot (action 0-7 skill, 8 nuke)
# source 05cfe86d33044720
# won at step 997 with 123 seconds left
109 6 0
425 5 0
506 6 0
