# Solution of "Steep Channel": step action slot (action 0-7 skill, 8 nuke)
# source 1e77218a18bd9fea
# won at step 1683 with 83 seconds left
76 0 0
175 4 0
431 4 0
577 5 1
664 4 0
914 7 0
