# Solution of "Crooked Crossing": step action slot (action 0-7 skill, 8 nuke)
# source ea067b88dcdff970
# won at step 905 with 128 seconds left
74 0 0
182 4 0
411 4 0
586 5 1
658 5 0
