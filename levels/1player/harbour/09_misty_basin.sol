# Solution of "Misty Basin": step action slot (action 0-7 skill, 8 nuke)
# source cef0dd55050e7e6e
# won at step 750 with 77 seconds left
51 3 0
200 7 1
398 5 1
1154 8 0
