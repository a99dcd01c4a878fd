# Solution of "Hidden Channel": step action slot (action 0-7 skill, 8 nuke)
# source f7d15198bff1b500
# won at step 1040 with 60 seconds left
161 5 0
290 7 0
469 6 0
