# Solution of "Short Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source fff1af95345d321c
# won at step 1326 with 164 seconds left
62 2 0
296 6 1
722 5 1
752 6 1
1176 5 1
