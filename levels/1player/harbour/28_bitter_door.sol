# Solution of "Bitter Door": step action slot (action 0-7 skill, 8 nuke)
# source 80c3749abed4974b
# won at step 855 with 71 seconds left
74 0 0
259 4 0
479 5 1
528 4 0
