# Solution of "Grey Basin": step action slot (action 0-7 skill, 8 nuke)
# source b974b274acd8e654
# won at step 493 with 153 seconds left
45 0 0
138 4 0
332 5 1
