# Solution of "Broken Bend": step action slot (action 0-7 skill, 8 nuke)
# source 6994aaf9e94b748e
# won at step 932 with 127 seconds left
60 2 0
489 7 1
