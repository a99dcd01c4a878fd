# Solution of "Grey Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 53e81b975ad614db
# won at step 1583 with 148 seconds left
101 7 0
385 2 0
619 4 1
