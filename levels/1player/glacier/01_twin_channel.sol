# Solution of "Twin Channel": step action slot (action 0-7 skill, 8 nuke)
# source cefad2fd0e9e76eb
# won at step 700 with 80 seconds left
75 0 0
246 4 0
441 5 1
