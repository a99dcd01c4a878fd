# Solution of "Short Cut": step action slot (action 0-7 skill, 8 nuke)
# source 37ce4021fc952c26
# won at step 1423 with 38 seconds left
76 0 0
202 4 0
429 5 1
491 6 0
958 6 0
