# Solution of "Grey Terrace": step action slot (action 0-7 skill, 8 nuke)
# source b83676effc4ba516
# won at step 2048 with 121 seconds left
63 2 0
464 6 1
825 7 1
1030 5 1
1150 2 1
