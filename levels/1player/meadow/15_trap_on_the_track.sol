# Solution of "Trap on the track": step action slot (action 0-7 skill, 8 nuke)
# source cef61f5c29381237
# won at step 562 with 89 seconds left
76 0 0
194 4 0
373 5 1
