# Solution of "Golden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5ac791991e6617c7
# won at step 1515 with 92 seconds left
164 5 0
244 5 0
342 5 0
443 6 0
