# Solution of "Steep Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 4538d9ed65312c77
# won at step 1258 with 168 seconds left
59 2 0
422 5 1
485 7 1
662 7 1
793 4 1
