# Solution of "Hidden Rim": step action slot (action 0-7 skill, 8 nuke)
# source 57d6478a4aac89eb
# won at step 681 with 142 seconds left
50 3 0
190 7 1
1003 8 0
