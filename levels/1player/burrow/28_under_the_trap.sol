# Solution of "Under the trap": step action slot (action 0-7 skill, 8 nuke)
# source bb6b004bf53aaa68
# won at step 852 with 131 seconds left
76 0 0
244 4 0
423 5 1
523 7 0
