# Solution of "Steep Cut": step action slot (action 0-7 skill, 8 nuke)
# source 6ac939ff98abf8ed
# won at step 1116 with 116 seconds left
80 7 0
307 5 0
425 4 0
