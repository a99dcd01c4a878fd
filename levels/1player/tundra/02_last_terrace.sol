# Solution of "Last Terrace": step action slot (action 0-7 skill, 8 nuke)
# source dc1d7056b43b2c72
# won at step 931 with 127 seconds left
175 7 0
353 5 0
417 7 0
