# Solution of "Broken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 81d3c36701fbf7c0
# won at step 962 with 125 seconds left
37 2 0
440 4 1
725 7 1
