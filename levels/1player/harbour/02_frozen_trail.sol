# Solution of "Frozen Trail": step action slot (action 0-7 skill, 8 nuke)
# source 9bc9b7278dd038fb
# won at step 528 with 91 seconds left
207 5 0
