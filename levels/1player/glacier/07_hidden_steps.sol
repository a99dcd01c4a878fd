# Solution of "Hidden Steps": step action slot (action 0-7 skill, 8 nuke)
# source 076e549c56c9bc49
# won at step 604 with 146 seconds left
191 7 0
