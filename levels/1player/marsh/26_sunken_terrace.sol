# Solution of "Sunken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source b536b053a6670308
# won at step 930 with 67 seconds left
179 7 0
358 5 0
533 7 0
