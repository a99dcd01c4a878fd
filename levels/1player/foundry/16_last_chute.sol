# Solution of "Last Chute": step action slot (action 0-7 skill, 8 nuke)
# source 566a4b4af03755a6
# won at step 921 with 67 seconds left
49 3 0
124 5 1
212 7 1
417 4 1
1193 8 0
