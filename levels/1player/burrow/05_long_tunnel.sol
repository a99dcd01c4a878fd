# Solution of "Long tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 406aad538c5e6ee6
# won at step 550 with 149 seconds left
153 5 0
203 5 0
248 5 0
