# Solution of "Windy Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 23435ecb25bcae2e
# won at step 544 with 90 seconds left
43 7 0
237 5 0
