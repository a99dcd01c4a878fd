# Solution of "Windy Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 258046de988e34db
# won at step 643 with 144 seconds left
73 7 0
277 7 0
