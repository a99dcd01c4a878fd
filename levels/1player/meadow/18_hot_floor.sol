# Solution of "Hot floor": step action slot (action 0-7 skill, 8 nuke)
# source 28378614f0e2085e
# won at step 678 with 82 seconds left
42 0 0
225 4 0
417 5 1
