# Solution of "Hidden Door": step action slot (action 0-7 skill, 8 nuke)
# source a7666357952249c0
# won at step 1497 with 34 seconds left
42 0 0
244 4 0
555 4 0
779 5 1
866 4 0
1126 6 0
