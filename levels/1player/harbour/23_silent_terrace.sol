# Solution of "Silent Terrace": step action slot (action 0-7 skill, 8 nuke)
# source a4b616325232a824
# won at step 991 with 123 seconds left
74 0 0
223 4 0
472 4 0
670 5 1
