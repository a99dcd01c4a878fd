# Solution of "Long Hollow": step action slot (action 0-7 skill, 8 nuke)
# source eb1b4afd16566ad2
# won at step 1305 with 45 seconds left
50 3 0
154 2 1
342 6 2
798 7 2
1557 8 0
