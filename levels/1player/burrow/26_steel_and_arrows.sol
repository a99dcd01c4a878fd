# Solution of "Steel and arrows": step action slot (action 0-7 skill, 8 nuke)
# source b897ff70ffa5c783
# won at step 818 with 133 seconds left
122 5 0
216 6 0
