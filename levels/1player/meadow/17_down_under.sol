# Solution of "Down under": step action slot (action 0-7 skill, 8 nuke)
# source f43b672ddce47a7f
# won at step 482 with 153 seconds left
46 7 0
222 5 0
