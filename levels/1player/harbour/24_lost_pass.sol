# Solution of "Lost Pass": step action slot (action 0-7 skill, 8 nuke)
# source 8a20d3e80ce75266
# won at step 832 with 133 seconds left
176 7 0
370 7 0
559 5 0
