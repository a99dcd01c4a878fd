# Solution of "High Climb": step action slot (action 0-7 skill, 8 nuke)
# source 1b9620d83f9d0923
# won at step 752 with 77 seconds left
45 0 0
226 4 0
443 5 1
461 5 0
