# Solution of "Forgotten Ledge": step action slot (action 0-7 skill, 8 nuke)
# source b93de0a50eb1a827
# won at step 873 with 130 seconds left
59 2 0
463 4 1
