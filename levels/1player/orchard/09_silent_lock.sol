# Solution of "Silent Lock": step action slot (action 0-7 skill, 8 nuke)
# source 4ba6e831034fd3e1
# won at step 1165 with 113 seconds left
82 7 0
286 5 0
362 6 0
766 6 0
