# Solution of "Dig for it": step action slot (action 0-7 skill, 8 nuke)
# source 1df78cb132e01986
# won at step 342 with 161 seconds left
148 7 0
