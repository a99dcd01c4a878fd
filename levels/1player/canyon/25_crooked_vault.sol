# Solution of "Crooked Vault": step action slot (action 0-7 skill, 8 nuke)
# source 04e802dafad586d5
# won at step 844 with 72 seconds left
113 2 0
327 7 1
