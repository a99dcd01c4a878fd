# Solution of "Restless Drop": step action slot (action 0-7 skill, 8 nuke)
# source a68824342aad2fd9
# won at step 602 with 146 seconds left
51 3 0
157 6 1
961 8 0
