# Solution of "Steep Walk": step action slot (action 0-7 skill, 8 nuke)
# source bc9823a1965f44e9
# won at step 1048 with 60 seconds left
76 0 0
216 4 0
467 4 0
721 5 1
