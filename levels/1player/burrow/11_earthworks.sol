# Solution of "Earthworks": step action slot (action 0-7 skill, 8 nuke)
# source 88aa1a90a5b235d9
# won at step 995 with 183 seconds left
162 4 0
400 6 0
