# Solution of "Sunken Vault": step action slot (action 0-7 skill, 8 nuke)
# source 049dc6b7ead28968
# won at step 1307 with 45 seconds left
174 5 0
289 6 0
758 7 0
914 5 0
