# Solution of "Restless Walk": step action slot (action 0-7 skill, 8 nuke)
# source aeeafbdd61ea7d5a
# won at step 1032 with 121 seconds left
46 7 0
234 5 0
334 6 0
618 5 0
