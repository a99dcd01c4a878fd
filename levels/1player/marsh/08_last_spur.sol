# Solution of "Last Spur": step action slot (action 0-7 skill, 8 nuke)
# source f6621538e0b3486b
# won at step 926 with 67 seconds left
137 2 0
332 7 1
538 5 1
