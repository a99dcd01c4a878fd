# Solution of "Restless Rim": step action slot (action 0-7 skill, 8 nuke)
# source f7f1fd63947c4b55
# won at step 991 with 63 seconds left
183 7 0
381 7 0
575 5 0
