# Solution of "Wrong way arrows": step action slot (action 0-7 skill, 8 nuke)
# source e9453af3635eaf54
# won at step 1024 with 121 seconds left
210 5 0
297 6 0
