# Solution of "Misty Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 3dd67e93d699a42b
# won at step 1134 with 175 seconds left
86 7 0
293 5 0
348 4 0
577 7 0
709 5 0
