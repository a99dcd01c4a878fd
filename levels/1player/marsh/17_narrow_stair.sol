# Solution of "Narrow Stair": step action slot (action 0-7 skill, 8 nuke)
# source b68ae4dbe4572623
# won at step 800 with 75 seconds left
210 7 0
423 7 0
