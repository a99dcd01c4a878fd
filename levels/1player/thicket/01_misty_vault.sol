# Solution of "Misty Vault": step action slot (action 0-7 skill, 8 nuke)
# source 519ca4c926940bfc
# won at step 551 with 149 seconds left
167 7 0
