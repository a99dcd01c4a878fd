# Solution of "Misty Basin": step action slot (action 0-7 skill, 8 nuke)
# source c971c7aa3f49e00b
# won at step 768 with 76 seconds left
51 3 0
193 7 1
391 5 1
464 5 1
1178 8 0
