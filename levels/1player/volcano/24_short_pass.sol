# Solution of "Short Pass": step action slot (action 0-7 skill, 8 nuke)
# source f609fc45859f728f
# won at step 1660 with 144 seconds left
41 0 0
186 4 0
408 4 0
657 5 1
661 4 0
913 7 0
1090 6 0
