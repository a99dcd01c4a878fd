# Solution of "Last Chute": step action slot (action 0-7 skill, 8 nuke)
# source ceca3b5a748f8d58
# won at step 1047 with 120 seconds left
49 3 0
109 6 1
483 6 1
945 5 1
1309 8 0
