# Solution of "Hidden Steps": step action slot (action 0-7 skill, 8 nuke)
# source 7a23fd376789d903
# won at step 620 with 85 seconds left
216 7 0
