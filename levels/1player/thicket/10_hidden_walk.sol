# Solution of "Hidden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 142c7c1c780a05b5
# won at step 688 with 81 seconds left
201 7 0
385 5 0
