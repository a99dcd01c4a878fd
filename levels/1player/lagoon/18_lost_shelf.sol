# Solution of "Lost Shelf": step action slot (action 0-7 skill, 8 nuke)
# source b7722aff61c43329
# won at step 1467 with 95 seconds left
148 7 0
340 4 0
603 7 0
796 2 0
