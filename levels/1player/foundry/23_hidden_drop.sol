# Solution of "Hidden Drop": step action slot (action 0-7 skill, 8 nuke)
# source 1541d27cfb9d7439
# won at step 1342 with 163 seconds left
103 7 0
300 4 0
569 7 0
752 7 0
