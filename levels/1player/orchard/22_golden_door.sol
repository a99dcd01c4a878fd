# Solution of "Golden Door": step action slot (action 0-7 skill, 8 nuke)
# source b9ed5c85dcadb5b8
# won at step 903 with 128 seconds left
102 6 0
352 5 0
500 6 0
