# Solution of "Knock knock": step action slot (action 0-7 skill, 8 nuke)
# source 16ae45e257698337
# won at step 272 with 46 seconds left
133 5 0
