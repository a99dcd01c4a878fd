# Solution of "Wall and step": step action slot (action 0-7 skill, 8 nuke)
# source 8ab66aa45f44ce26
# won at step 585 with 147 seconds left
116 5 0
191 4 0
