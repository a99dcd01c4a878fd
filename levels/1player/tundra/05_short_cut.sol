# Solution of "Short Cut": step action slot (action 0-7 skill, 8 nuke)
# source b1ce0942f95d70d1
# won at step 1310 with 105 seconds left
76 0 0
182 4 0
429 5 1
435 4 0
670 7 0
