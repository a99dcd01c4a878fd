# Solution of "Long Lock": step action slot (action 0-7 skill, 8 nuke)
# source cb2f4bba0b84b5df
# won at step 828 with 73 seconds left
159 5 0
313 5 0
